/*
 * Puts every creatable component type, one at a time, on a bare object, then runs it, calls its
 * methods, copies it, taps the screen, reads its members and destroys it. The types come from the
 * registry, so a newly registered component is covered without a change here. The whole round runs
 * once in an empty scene and once in a small level.
 */
#include <gtest/gtest.h>

#include "engine/core/types/TypeRegistry.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;

constexpr std::string_view kLevel = R"(
    - {name: Rig, prefab: LevelRig}
    - {name: Player, prefab: Player}
    - {name: Quay, prefab: Tile})";

std::vector<const Type*> ComponentTypes() {
    const Stage stage;
    std::vector<const Type*> types = TypeRegistry::Get().All();
    // Types without a create function cannot be added, and an object already has its Transform.
    std::erase_if(types, [](const Type* type) {
        return !type->create || !type->IsA(TypeOf<Component>()) || type->name == "Transform";
    });
    return types;
}

void CallWithDefaults(Component& component, const Method& method) {
    std::vector<Value> arguments;
    for (const TypeGetter parameter : method.parameters) arguments.push_back(parameter().MakeValue());
    RunGuarded(component, method.name, [&] {
        // Invoke may hand back a routine, which runs on only if a behaviour takes it as a
        // coroutine.
        Routine routine = method.Invoke(component, arguments);
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->StartCoroutine(std::move(routine));
    });
}

class EveryComponent : public testing::TestWithParam<std::string_view> {};

// Errors in the log are what a component owes for its unset references; a crash, a hang or a sanitizer's report is not.
TEST_P(EveryComponent, SurvivesRunningBareAndBeingCalled) {
    const std::vector<const Type*> types = ComponentTypes();
    // Without a lower bound, a registry that came up nearly empty would let the loop pass with
    // little tested.
    ASSERT_GT(types.size(), 250U);
    Stage stage({.debugBuild = true});
    for (const Type* type : types) {
        SCOPED_TRACE(type->name);
        stage.Load(GetParam());
        const Ref<GameObject> object = Scene::Create("Bare");
        Scene::DontDestroyOnLoad(object);  // some of the methods leave the scene
        const Ref<Component> component = object->AddComponent(*type);
        stage.Step(3);
        for (const Method* method : type->AllMethods()) {
            // The reference is tested before each call, because an earlier method may have
            // destroyed the component or its object.
            if (component) CallWithDefaults(*component, *method);
            stage.Step();
        }
        // The copy is made after the calls, so it clones whatever state they left behind.
        const Ref<GameObject> copy = object ? Scene::Instantiate(object) : nullptr;
        stage.Tap({384, 512});
        for (const Member* member : type->AllMembers()) {
            if (component) RunGuarded(*component, member->name, [&] { member->Read(Value::OfObject(*component)); });
        }
        Scene::Destroy(copy);
        Scene::Destroy(object);
        stage.Step();
        // Destruction must have taken effect by the end of the step, which turns the reference
        // false.
        EXPECT_FALSE(object);
    }
    stage.Load("[]");
    stage.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(, EveryComponent, testing::Values("[]", kLevel),
                         [](const auto& info) { return info.index == 0 ? "Alone" : "InALevel"; });

}  // namespace
}  // namespace test
