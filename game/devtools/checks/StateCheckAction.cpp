/*
 * Resolves a member path on the target each time a value is needed, so nothing is cached between
 * evaluations. The base class supplies the lookup and a general failure message; a subclass
 * supplies the condition.
 */
#include "game/devtools/checks/StateCheckAction.h"

#include "engine/Scripting.h"
#include "engine/core/types/Values.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/devtools/checks/MemberPathResolver.h"

namespace game {

using namespace engine;

void StateCheckAction::Describe(TypeBuilder<StateCheckAction>& type) {
    type.Field("Target", &StateCheckAction::Target);
    type.Field("ThisPath", &StateCheckAction::ThisPath);
}

Value StateCheckAction::ThisValue() const { return MemberPathResolver::GetValue(Target, ThisPath); }

std::string StateCheckAction::FailureMessage() const {
    // `typeid(*this)` gives the subclass's name, because the class is polymorphic.
    return Format("{} does not hold for {}:{}, which is {}", SimpleName(typeid(*this)), Target, ThisPath,
                  ToJson(ThisValue()));
}

void RendererVisibility::Describe(TypeBuilder<RendererVisibility>& type) {
    type.Base<StateCheckAction>();
    type.Field("Visible", &RendererVisibility::Visible);
}

bool RendererVisibility::Evaluate() const {
    const Value value = ThisValue();
    const Ref<Object> object = value.type->toObject ? value.type->toObject(value.address) : nullptr;
    // The path may lead to a game object, whose renderer is then fetched, or to a renderer itself.
    const Ref<GameObject> holder = object.As<GameObject>();
    return (holder ? holder->GetComponent<Renderer>() : object.As<Renderer>())->IsVisible() == Visible;
}

std::string RendererVisibility::FailureMessage() const {
    // Names the opposite of `Visible`, since the message is for a failed check: expecting true
    // yields "not visible".
    return Format("{} is {}", Target, Visible ? "not visible" : "visible");
}

}  // namespace game
