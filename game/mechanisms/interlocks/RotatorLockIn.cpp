/*
 * Lets one of two rotators and two tracks at a time use the pieces they share. Update finds the
 * first member away from its rest, and BeginPhase admits it once, locking the other three, before
 * the pieces are hung where it needs them. When all four are back, Rest holds the walkers that
 * were released, unlocks everyone and clears the PhaseDone flags, which readies the next move.
 * LockAll ends this cycle.
 */
#include "game/mechanisms/interlocks/RotatorLockIn.h"

#include <array>

#include "engine/Scripting.h"
#include "engine/physics/Collider.h"
#include "game/flow/activation/IndexedSelector.h"
#include "game/mechanisms/handles/LockClips.h"
#include "game/mechanisms/handles/TrackHandle.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/presentation/props/PropSetters.h"

namespace game {

using namespace engine;

namespace {

// Lands the piece exactly on the parent's origin and orientation, wherever it was before; its
// local scale isn't set.
void Mount(Transform& piece, Transform& parent) {
    piece.SetParent(parent);
    piece.SetLocalPosition(Vector3::Zero());
    piece.SetLocalRotation(Quaternion::Identity());
}

}  // namespace

void RotatorLockIn::Describe(TypeBuilder<RotatorLockIn>& type) {
    type.Base<Behaviour>();
    type.Field("Shared", &RotatorLockIn::Shared);
    type.Field("RotatorParent1", &RotatorLockIn::RotatorParent1);
    type.Field("RotatorParent2", &RotatorLockIn::RotatorParent2);
    type.Field("TrackHome", &RotatorLockIn::TrackHome);
    type.Field("Carried", &RotatorLockIn::Carried);
    type.Field("TrackParent1", &RotatorLockIn::TrackParent1);
    type.Field("TrackParent2", &RotatorLockIn::TrackParent2);
    type.Field("Rotator1", &RotatorLockIn::Rotator1);
    type.Field("Rotator2", &RotatorLockIn::Rotator2);
    type.Field("Track1", &RotatorLockIn::Track1);
    type.Field("Track2", &RotatorLockIn::Track2);
    type.Field("Collider1", &RotatorLockIn::Collider1);
    type.Field("Collider2", &RotatorLockIn::Collider2);
    type.Field("Collider3", &RotatorLockIn::Collider3);
    type.Field("Collider4", &RotatorLockIn::Collider4);
    type.Field("Selector", &RotatorLockIn::Selector);
    type.Field("AnimRoot1", &RotatorLockIn::AnimRoot1);
    type.Field("AnimRoot2", &RotatorLockIn::AnimRoot2);
    type.Field("AnimRoot3", &RotatorLockIn::AnimRoot3);
    type.Field("AnimRoot4", &RotatorLockIn::AnimRoot4);
    type.Field("WalkerA", &RotatorLockIn::WalkerA);
    type.Field("WalkerB", &RotatorLockIn::WalkerB);
    type.State("PhaseDone1", &RotatorLockIn::PhaseDone1);
    type.State("PhaseDone2", &RotatorLockIn::PhaseDone2);
    type.State("PhaseDone3", &RotatorLockIn::PhaseDone3);
    type.State("PhaseDone4", &RotatorLockIn::PhaseDone4);
    type.State("Locked", &RotatorLockIn::Locked);
    type.Method("LockAll", &RotatorLockIn::LockAll);
    type.Method("HoldWalkers", &RotatorLockIn::HoldWalkers);
    type.Method("ApplyPresetsB", &RotatorLockIn::ApplyPresetsB);
}

// Locked has to be set as well as the colliders: without it, the next Update with all four at rest
// would unlock them again through Rest.
void RotatorLockIn::LockAll() {
    Locked = true;
    for (const Member member : kMembers) SetLocked(member, true);
}

void RotatorLockIn::HoldWalkers() {
    WalkerA->Hold();
    WalkerB->Hold();
}

void RotatorLockIn::ApplyPresetsB() { EulerAnglesPreset::ApplyAllB(); }

void RotatorLockIn::Update() {
    if (Locked) return;
    // The order is a priority: with rotator 1 off its maximum, the others aren't even looked at.
    // If rotator 1 is home and track 2 is out, the first three tests fail and the fourth starts
    // the phase of track 2.
    if (!Rotator1->get_IsAtMax()) {
        if (BeginPhase(Member::Rotator1, PhaseDone1)) Mount(*Shared, *RotatorParent1);
    } else if (!Rotator2->get_IsAtMin()) {
        if (BeginPhase(Member::Rotator2, PhaseDone2)) Mount(*Shared, *RotatorParent2);
    } else if (!Track1->get_IsAtMin()) {
        if (BeginPhase(Member::Track1, PhaseDone3)) HandToTrack(*Track2, *TrackParent1, *WalkerA);
    } else if (!Track2->get_IsAtMin()) {
        if (BeginPhase(Member::Track2, PhaseDone4)) HandToTrack(*Track1, *TrackParent2, *WalkerB);
    } else {
        Rest();
    }
}

// `done` is the caller's PhaseDone flag. It stays set until Rest clears it, so the pieces are
// re-hung in the first frame of a move and left alone in the frames after it.
bool RotatorLockIn::BeginPhase(Member member, bool& done) {
    if (done) return false;
    done = true;
    // The enum value is the selector's index, so Track1 shows entry 2. Reordering Member would
    // change that as well as the arrays in SetLocked.
    Selector->Show(static_cast<int>(member));
    for (const Member other : kMembers) {
        if (other != member) SetLocked(other, true);
    }
    return true;
}

// `resting` is the track that stays at its minimum, `parent` the place where it and Carried ride,
// and `walker` the one that may walk during this phase.
void RotatorLockIn::HandToTrack(const TrackHandle& resting, Transform& parent, NpcWalker& walker) {
    walker.PlaceAt(walker.get_CurrentBrush());
    walker.Release();

    // The track that moves may still hang below the other from the last time.
    Track1->GetTransform().SetParent(TrackHome);
    Track2->GetTransform().SetParent(TrackHome);
    resting.GetTransform().SetParent(parent);
    Carried->SetParent(parent);

    // Positions are zeroed after all the parent changes, so that zero counts in the new parents:
    // Carried and the resting track land on the origin of `parent`, the moving track on that of
    // TrackHome.
    Carried->SetLocalPosition(Vector3::Zero());
    Track1->GetTransform().SetLocalPosition(Vector3::Zero());
    Track2->GetTransform().SetLocalPosition(Vector3::Zero());
}

// Runs in every frame with all four at rest. The flags are read before they are cleared, so a
// walker is held just once, after its own phase.
void RotatorLockIn::Rest() {
    if (PhaseDone3) WalkerA->Hold();
    if (PhaseDone4) WalkerB->Hold();
    for (const Member member : kMembers) SetLocked(member, false);
    PhaseDone1 = PhaseDone2 = PhaseDone3 = PhaseDone4 = false;
}

void RotatorLockIn::SetLocked(Member member, bool locked) {
    const auto index = static_cast<std::size_t>(member);
    Collider& collider = *std::array{Collider1, Collider2, Collider3, Collider4}[index];
    // The collider's state doubles as the lock state: enabled means unlocked. Asking for the state
    // it has already returns here, so repeated calls from Rest don't restart the animation.
    if (collider.IsEnabled() != locked) return;

    collider.SetEnabled(!locked);
    GameObject& root = *std::array{AnimRoot1, AnimRoot2, AnimRoot3, AnimRoot4}[index];
    LockClips::PlayAnimations(root, locked ? LockClips::kLock : LockClips::kUnlock);
}

}  // namespace game
