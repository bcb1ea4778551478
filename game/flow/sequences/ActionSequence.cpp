/*
 * Runs a list of actions as one coroutine, driving each action's routine to its end before the
 * next begins and passing its waits outward. StartOn and StartGuardedOn both hand that coroutine
 * to a behaviour, and differ in how an early exception is treated. Tracing is on when either the
 * sequence's own flag or the level's tracing is.
 */
#include "game/flow/sequences/ActionSequence.h"

#include "engine/Scripting.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/support/DebugLog.h"

namespace game {

using namespace engine;

void ActionSequence::Describe(TypeBuilder<ActionSequence>& type) {
    type.Field("Actions", &ActionSequence::Actions);
    type.Field("LogEnabled", &ActionSequence::LogEnabled);
}

Routine ActionSequence::Run() {
    // This reference is held across yields, so adding or removing actions during a run could leave
    // it dangling.
    for (SequenceAction& action : Actions) {
        Trace("begins", action);
        // Replaces the action's own setting, and comes before Perform so that the action's first
        // steps already see it.
        action.set_LogEnabled(LogEnabled);
        for (Routine step = action.Perform(); step.Advance();) {
            Trace("waits for", action);
            // Skipping is checked after each advance, so an action always runs up to its first
            // wait. The break then drops the rest of it and the next action follows without a
            // yield; with three actions, all three get their first part in a single advance.
            if (SequenceAction::get_Skip()) {
                // A wait is about to be discarded, and the sequence expects it to be a plain
                // next-frame one.
                DebugAssert::IsTrue(step.Current().IsNextFrame());
                break;
            }
            co_yield step.Current();
        }
        Trace("has finished", action);
    }
    if (IsLogging()) Log::Info("Sequence has ended");
}

void ActionSequence::StartOn(Behaviour& owner) { owner.StartCoroutine(Run()); }

void ActionSequence::StartGuardedOn(Behaviour& owner) { StartGuarded(owner, Run()); }

void ActionSequence::ValidateAll(Ref<Object> owner) const {
    if (LogEnabled) Log::Warning(Format("A sequence of {} has its logging on", owner), owner);
    int index = 0;
    // Each action is told its position in the list, counted from 0.
    for (const SequenceAction& action : Actions) action.Validate(index++, owner);
}

bool ActionSequence::IsLogging() const { return LogEnabled || LevelController::IsTracing(); }

void ActionSequence::Trace(const char* what, const SequenceAction& action) const {
    if (IsLogging()) Log::Info(Format("Sequence {}: {}", what, action.ToString()), action.Target);
}

void StartGuarded(Behaviour& owner, Routine routine) {
    // Handlers are tried in order, so the one for RecursionError has to stand before the general
    // one, which logs and goes on.
    try {
        owner.StartCoroutine(std::move(routine));
    } catch (const RecursionError&) {
        throw;  // a ring must unwind whole: each level that carried on could enter it again
    } catch (const std::exception& exception) {
        Log::Error(Format("Could not start a sequence on {}: {}", owner, Log::Describe(exception)),
                   owner.GetGameObject());
    }
}

}  // namespace game
