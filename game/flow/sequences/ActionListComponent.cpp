/*
 * Gives a sequence a component to live on and several ways to run it. Run starts it as this
 * component's own coroutine, RunRoutine leaves the stepping to the caller, and
 * LevelEventActionList calls Run from a level event handler.
 */
#include "game/flow/sequences/ActionListComponent.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/level/LevelController.h"

namespace game {

using namespace engine;

void ActionListComponent::Describe(TypeBuilder<ActionListComponent>& type) {
    type.Base<Behaviour>();
    type.Field("Sequence", &ActionListComponent::Sequence);
    type.Method("Run", &ActionListComponent::Run);
    type.Method("RunRoutine", &ActionListComponent::RunRoutine);
}

void ActionListComponent::Run() { Sequence.StartOn(*this); }

Routine ActionListComponent::RunRoutine() {
    const auto trace = [this](const char* what) {
        if (LevelController::IsTracing()) Log::Info(Format("Action list {} {}", this, what), this);
    };
    const Ref<ActionListComponent> self = this;  // the coroutine is the caller's, and may outlive the list
    trace("begins");
    // The inner routine is advanced by hand, so that each wait can be passed to the caller and the
    // list checked after it.
    for (Routine run = Sequence.Run(); run.Advance();) {
        trace("waits");
        co_yield run.Current();
        // The list may have been destroyed during the wait. The sequence and the trace lambda both
        // live off `this`, so the check has to come before the next Advance or trace.
        if (!self) co_return;
    }
    trace("has ended");
}

void ActionListComponent::OnDrawGizmos() { Gizmos::DrawIcon(GetTransform().Position(), GizmoIcon); }

void LevelEventActionList::Describe(TypeBuilder<LevelEventActionList>& type) {
    type.Base<ActionListComponent>();
    type.Field("EventKind", &LevelEventActionList::EventKind);
}

void LevelEventActionList::Start() {
    // Registration happens at the start, so events raised before it are missed.
    LevelController::Hub(EventKind).AddHandler({this, [this] { Run(); }});
}

}  // namespace game
