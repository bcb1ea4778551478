/*
 * Decides when two hints fade in and out. Hint A becomes active once a watched number nears its
 * end, and its wait restarts while the player is not standing; hint B is activated by a call and
 * waits from that moment. Both then go through UpdateHint with the same HintDelay, and a completed
 * task turns the fade around. Start must run before Update, since it finds the player and sets
 * both clocks.
 */
#include "game/flow/watchers/HintController.h"

#include "engine/Scripting.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr float kAllButComplete = 0.98f;

}  // namespace

void HintController::Describe(TypeBuilder<HintController>& type) {
    type.Base<Behaviour>();
    type.Field("Watched", &HintController::Watched);
    type.Field("WatchedMember", &HintController::WatchedMember);
    type.Field("HintDelay", &HintController::HintDelay);
    type.Field("HintA", &HintController::HintA);
    type.Field("HintB", &HintController::HintB);
    type.Field("WaitingForWatched", &HintController::WaitingForWatched);
    type.Field("HintAActive", &HintController::HintAActive);
    type.Field("HintBActive", &HintController::HintBActive);
    type.State("TaskADone", &HintController::TaskADone);
    type.State("TaskBDone", &HintController::TaskBDone);
    type.State("IdleSince", &HintController::IdleSince);
    type.State("HintBSince", &HintController::HintBSince);
    type.State("Player", &HintController::Player);
    type.Method("ArmWatch", &HintController::ArmWatch);
    type.Method("DisarmWatch", &HintController::DisarmWatch);
    type.Method("CompleteA", &HintController::CompleteA);
    type.Method("CompleteB", &HintController::CompleteB);
    type.Method("ActivateB", &HintController::ActivateB);
    type.Method("DeactivateB", &HintController::DeactivateB);
}

void HintController::Start() {
    TaskADone = false;
    IdleSince = HintBSince = Time::Now();
    Player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>();
}

// Calling this again while B is active restarts its wait.
void HintController::ActivateB() {
    HintBActive = true;
    HintBSince = Time::Now();
}

void HintController::Update() {
    // The member is read only while the watch is armed, so Watched need not be set before then.
    // Progress must exceed 0.98; exactly 0.98 is not enough.
    if (WaitingForWatched && WatchedProgress() > kAllButComplete) {
        // The watch disarms itself, so activation happens once per ArmWatch. HandleZoneSequence
        // also reads this flag and cannot start its show once it is cleared.
        WaitingForWatched = false;
        HintAActive = true;
        IdleSince = Time::Now();
    }
    if (HintAActive) {
        const bool standing = Player->State == WalkerState::Standing || Player->State == WalkerState::StandingOnStairs;
        // Pushing the clock forward while the player is not standing makes the delay count
        // unbroken standing time. If the player stops at 10 and HintDelay is 5, the hint is due
        // after 15.
        if (!standing) IdleSince = Time::Now();
        UpdateHint(HintA, TaskADone, IdleSince);
    }
    // While B is inactive its fades are not driven at all, so a hint already shown is not faded
    // out from here.
    if (HintBActive) UpdateHint(HintB, TaskBDone, HintBSince);
}

double HintController::WatchedProgress() const {
    // The member is found by name at run time, so renaming it still compiles and shows up only as
    // the error below. Any numeric type will do, as the value is converted to double.
    const Value progress = Value::OfObject(*Watched).Get(WatchedMember);
    if (!progress || !progress.type->IsNumber()) {
        throw ArgumentError(Format("{} has no number \"{}\"", Watched->GetType().name, WatchedMember));
    }
    return progress.type->getNumber(progress.address);
}

void HintController::UpdateHint(Ref<FadingSwitch> hint, bool taskDone, float waitingSince) const {
    if (taskDone) {
        // Fading out waits for a hint that is fully shown and at rest. A task completed during the
        // fade-in therefore takes effect once Weight reaches 1, and one completed before the hint
        // appears keeps it hidden.
        if (hint->Weight == 1 && !hint->FadingIn && !hint->FadingOut) hint->FadeOut();
    } else if (Time::Now() > waitingSince + HintDelay && hint->Weight == 0 && !hint->FadingIn) {
        hint->FadeIn();
    }
}

}  // namespace game
