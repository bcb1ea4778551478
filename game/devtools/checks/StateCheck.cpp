/*
 * Evaluates an action at the moments picked by the `CheckEvents` bits and logs a failure when it
 * is false. `Check` is reached from a coroutine for elapsed time, from `Update` for counted
 * frames, and from `OnCallback` for the other events. `Start` must run first, since it starts the
 * coroutine and sets the frame that `Update` waits for.
 */
#include "game/devtools/checks/StateCheck.h"

#include <algorithm>

#include "engine/Scripting.h"

namespace game {

using namespace engine;

namespace {

constexpr int kNever = std::numeric_limits<int>::max();

// Caps the sum, so a huge count gives `kNever` instead of overflowing: at frame 100, 100 +
// min(`kNever`, `kNever` - 100) is `kNever`.
int FramesFromNow(int frames) { return Time::FrameCount() + std::min(frames, kNever - Time::FrameCount()); }

}  // namespace

void StateCheck::Describe(TypeBuilder<StateCheck>& type) {
    type.Base<CallbackListener>();
    type.Field("CheckAfterTime", &StateCheck::CheckAfterTime);
    type.Field("RepeatCheckTime", &StateCheck::RepeatCheckTime);
    type.Field("RepeatEveryTime", &StateCheck::RepeatEveryTime);
    type.Field("CheckAfterFrames", &StateCheck::CheckAfterFrames);
    type.Field("RepeatCheckFrame", &StateCheck::RepeatCheckFrame);
    type.Field("RepeatEveryFrame", &StateCheck::RepeatEveryFrame);
    type.State("HasFailed", &StateCheck::HasFailed);
    type.Field("CheckEvents", &StateCheck::CheckEvents);
    type.Field("Action", &StateCheck::Action);
    type.State("ChecksPerformed", &StateCheck::ChecksPerformed);
    type.State("CheckOnFrame", &StateCheck::CheckOnFrame);
    type.Method("Check", &StateCheck::Check);
    type.Method("CheckPeriodically", &StateCheck::CheckPeriodically);
}

void StateCheck::set_Action(std::shared_ptr<StateCheckAction> action) {
    Action = std::move(action);
    if (!Action) return;
    Action->Target = GetGameObject();
    Action->ClearPaths();
}

void StateCheck::Start() {
    if (Wants(StateCheckEvent::AfterPeriodOfTime)) StartCoroutine("CheckPeriodically");
    CheckOnFrame = FramesFromNow(CheckAfterFrames);
    OnCallback(ProbeEvent::Start);
}

void StateCheck::Update() {
    if (!Wants(StateCheckEvent::Update) || Time::FrameCount() < CheckOnFrame) return;
    // Set before `Check`, which can throw: a check that does not repeat would otherwise run again
    // on the next frame.
    CheckOnFrame = RepeatCheckFrame ? FramesFromNow(RepeatEveryFrame) : kNever;
    Check();
}

void StateCheck::OnCallback(ProbeEvent event) {
    // A `ProbeEvent` numbered 2 gives 1 << 1, which is `StateCheckEvent::Start`.
    if (Wants(static_cast<StateCheckEvent>(1 << (static_cast<int>(event) - 1)))) Check();
}

Routine StateCheck::CheckPeriodically() {
    co_yield WaitForSeconds(CheckAfterTime);
    for (;;) {
        // Asked again on each pass, so clearing the bit pauses the checks without ending the loop.
        if (Wants(StateCheckEvent::AfterPeriodOfTime)) Check();
        if (!RepeatCheckTime) co_return;
        co_yield WaitForSeconds(RepeatEveryTime);
    }
}

void StateCheck::Check() {
    if (!Application::IsDebugBuild()) return;
    ++ChecksPerformed;
    if (!Action) throw NullReferenceError("the state check has no action");
    // An unset target falls back on this object, but a stale one is kept, so the check does not
    // quietly move to another object.
    if (!Action->Target && !Action->Target.IsStale()) Action->Target = GetGameObject();
    if (Action->Evaluate()) return;
    HasFailed = true;
    Log::Exception(StateCheckFailure(Action->FailureMessage()), this, "Check");
}

}  // namespace game
