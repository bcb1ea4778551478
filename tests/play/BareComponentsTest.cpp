/*
 * Adds every concrete component type but Transform, one at a time and with nothing set, to an
 * object in an empty scene and in a small level, calls its methods that take no parameters, and
 * destroys it again.
 */
#include <gtest/gtest.h>

#include "engine/core/types/TypeRegistry.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;

constexpr const char* kEmptyScene = "- {name: Nothing}";
constexpr const char* kLevel = R"(
    - {name: Rig, prefab: LevelRig}
    - {name: Player, prefab: Player}
    - {name: Quay, prefab: Tile}
)";

// The stage is there to have the types registered. The returned pointers are used with later
// stages, so the types must outlive this one.
std::vector<const Type*> ConcreteComponentTypes() {
    Stage stage;
    std::vector<const Type*> types;
    for (const Type* type : TypeRegistry::Get().All()) {
        if (type->create && type->IsA(TypeOf<Component>()) && type != &TypeOf<Transform>()) types.push_back(type);
    }
    return types;
}

void CallEveryScriptMethod(Stage& stage, Ref<Component> component) {
    for (const Method* method : component->GetType().AllMethods()) {
        // Asked anew for each method, because the one before may have destroyed the component.
        if (!component || !method->parameters.empty()) continue;
        RunGuarded(*component, method->name, [&] {
            Routine routine = method->Invoke(*component);
            // A method may return a coroutine whose body has yet to run; starting it on its own
            // behaviour lets the step below carry it on.
            if (const Ref<Behaviour> owner = component.As<Behaviour>()) owner->StartCoroutine(std::move(routine));
        });
        stage.Step();
    }
}

class BareComponents : public testing::TestWithParam<const char*> {};

// With nothing set, a component may log what it likes, but must not crash, hang or stop the frame.
TEST_P(BareComponents, LeaveTheFrameRunning) {
    for (const Type* type : ConcreteComponentTypes()) {
        SCOPED_TRACE(type->name);
        // A new stage for each type keeps what one component leaves behind away from the next.
        Stage stage(GetParam(), {.debugBuild = true});
        const Ref<GameObject> object = Scene::Create("Bare");
        const Ref<Component> component = object->AddComponent(*type);
        stage.Step(2);
        if (component) CallEveryScriptMethod(stage, component);

        Scene::Destroy(object);
        stage.Step();
        EXPECT_FALSE(object);
        // Takes the logged errors away, since they are allowed here.
        stage.TakeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BareComponents, testing::Values(kEmptyScene, kLevel),
                         [](const auto& scene) { return scene.index == 0 ? "Alone" : "InALevel"; });

}  // namespace
}  // namespace test
