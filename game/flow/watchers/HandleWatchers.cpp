/*
 * Four independent components that poll a drag handle in Update and turn its place or held state
 * into an effect. Two test whether the handle lies in their own collider: one then starts a mover
 * after a delay, the other runs a coroutine once if the hints are waiting. The other two follow
 * whether the handle is held, one to cancel drags that are not allowed and one to stretch its own
 * object.
 */
#include "game/flow/watchers/HandleWatchers.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/ClipPlayback.h"
#include "game/flow/watchers/HintController.h"
#include "game/mechanisms/handles/DragHandle.h"
#include "game/mechanisms/movers/PointMover.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPauseBeforeShow = 1;    // seconds
constexpr float kPauseBeforeReveal = 2;  // seconds
constexpr float kClosingSpeed = -2.5f;
constexpr float kGrowthRate = 5;  // whole heights a second

// Only the handle's position counts, not its extent, and it is tested against the collider's
// bounding box.
bool LiesIn(const DragHandle& handle, const Component& zone) {
    return zone.GetComponent<Collider>()->WorldBounds().Contains(handle.GetTransform().Position());
}

}  // namespace

void DelayedMoverZone::Describe(TypeBuilder<DelayedMoverZone>& type) {
    type.Base<Behaviour>();
    type.Field("Handle", &DelayedMoverZone::Handle);
    type.Field("Mover", &DelayedMoverZone::Mover);
    type.Field("Delay", &DelayedMoverZone::Delay);
    type.State("Waiting", &DelayedMoverZone::Waiting);
    type.State("EnteredAt", &DelayedMoverZone::EnteredAt);
}

void DelayedMoverZone::Update() {
    // Leaving the zone drops the wait, so coming back starts the full delay again.
    if (!LiesIn(*Handle, *this)) {
        Waiting = false;
        return;
    }
    // A wait begins only with the handle released, but nothing here ends it when the handle is
    // picked up again inside the zone.
    if (!Waiting && !Handle->IsHeld) {
        Waiting = true;
        EnteredAt = Time::Now();
    }
    // With EnteredAt at 10 and Delay at 2, the mover starts on the first frame after 12. Clearing
    // the flag first keeps the call from repeating on the next frame.
    if (Waiting && Time::Now() > EnteredAt + Delay) {
        Waiting = false;
        Mover->StartMove();
    }
}

void HandleZoneSequence::Describe(TypeBuilder<HandleZoneSequence>& type) {
    type.Base<Behaviour>();
    type.Field("Handle", &HandleZoneSequence::Handle);
    type.Field("ZoneAnimation", &HandleZoneSequence::ZoneAnimation);
    type.Field("Reveal", &HandleZoneSequence::Reveal);
    type.State("Hints", &HandleZoneSequence::Hints);
    type.State("Started", &HandleZoneSequence::Started);
    type.State("Finished", &HandleZoneSequence::Finished);
}

// The scene needs an object with exactly the name in kObjectName, carrying a HintController; the
// result is used unchecked.
void HandleZoneSequence::Start() { Hints = Scene::Find(HintController::kObjectName)->GetComponent<HintController>(); }

void HandleZoneSequence::Update() {
    if (Started || !Hints->WaitingForWatched || !Handle->get_IsIdle() || !LiesIn(*Handle, *this)) return;
    // Set before the coroutine starts, since Show begins with a pause and later frames would
    // otherwise start it again. It is not reset here, which makes the show a single event.
    Started = true;
    StartCoroutine(Show());
}

Routine HandleZoneSequence::Show() {
    co_yield WaitForSeconds(kPauseBeforeShow);
    // The handle stays enabled during the first pause and is locked from here until the closing
    // clip begins.
    Handle->SetEnabled(false);
    PlayAtSpeed(*ZoneAnimation, 1);
    co_yield WaitForSeconds(kPauseBeforeReveal);

    Reveal->SetActive(true);
    const Ref<Animation> revealed = Reveal->GetComponent<Animation>();
    revealed->Play();
    // The object must stay active until its clip ends, because deactivating it would cut the
    // animation short.
    co_yield WaitWhilePlaying(revealed);

    Reveal->SetActive(false);
    // The negative speed runs the opening clip backwards at 2.5 times its pace. Nothing waits for
    // it, so the handle is enabled and Finished is set while the zone may still be closing.
    PlayAtSpeed(*ZoneAnimation, kClosingSpeed);
    Handle->SetEnabled(true);
    Finished = true;
}

void InteractionGate::Describe(TypeBuilder<InteractionGate>& type) {
    type.Base<Behaviour>();
    type.Field("Handle", &InteractionGate::Handle);
    type.Field("Player", &InteractionGate::Player);
    type.Field("Allowed", &InteractionGate::Allowed);
    type.State("Mechanism", &InteractionGate::Mechanism);
    type.Method("Allow", &InteractionGate::Allow);
    type.Method("Forbid", &InteractionGate::Forbid);
}

// The mechanism is read once, so a handle that gets another one later would still be gated through
// the first.
void InteractionGate::Start() { Mechanism = Handle->get_Mechanism(); }

void InteractionGate::Update() {
    // The level's player is looked up only if none was assigned, and only once it is needed in
    // Update.
    if (!Player) Player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>();
    const bool open = Allowed && Player->State == WalkerState::Standing;
    // Blocking the mechanism and ending a drag are separate steps: a drag already under way when
    // the gate closes is cancelled here. Only Standing opens the gate; StandingOnStairs does not.
    if (!open && Handle->IsHeld) Handle->CancelDrag();
    Mechanism->Interactable = open;
}

void HeldHandleScaler::Describe(TypeBuilder<HeldHandleScaler>& type) {
    type.Base<Behaviour>();
    type.Field("Handle", &HeldHandleScaler::Handle);
    type.Field("Factor", &HeldHandleScaler::Factor);
    type.State("BaseScale", &HeldHandleScaler::BaseScale);
}

void HeldHandleScaler::Start() { BaseScale = GetTransform().LocalScale(); }

void HeldHandleScaler::Update() {
    // MoveTowards stops at its target, so Factor stays between 0 and 1 when it starts there. At 5
    // a second the full change takes 0.2 seconds: a frame of 0.02 seconds moves it by 0.1.
    Factor = Mathf::MoveTowards(Factor, Handle->IsHeld ? 1.0f : 0.0f, kGrowthRate * Time::Delta());
    // Always scaled from the height saved in Start. Multiplying the current height instead would
    // compound, and could not recover from 0.
    GetTransform().SetLocalScale({BaseScale.x, BaseScale.y * Factor, BaseScale.z});
}

}  // namespace game
