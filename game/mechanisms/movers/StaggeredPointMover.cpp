/*
 * Moves a group of followers along the path of a PointMover, each with its own start time. Start
 * records each follower's offset from the driver; a command turns the offsets into start times,
 * starts the driver and opens one report for the group. Update then places each follower by the
 * driver's curve and its own progress, and closes the report once all have arrived. The lists of
 * times, offsets and flags run parallel to Followers, so they share its indices.
 */
#include "game/mechanisms/movers/StaggeredPointMover.h"

#include "engine/Scripting.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/movers/PointMover.h"
#include "game/presentation/effects/ParticleSwitches.h"
#include "game/presentation/sound/NumberedSoundEvent.h"

namespace game {

using namespace engine;

namespace {

constexpr float kNearEnd = 0.9f;

}  // namespace

void StaggeredPointMover::Describe(TypeBuilder<StaggeredPointMover>& type) {
    type.Base<Behaviour>();
    type.Field("Driver", &StaggeredPointMover::Driver);
    type.Field("Followers", &StaggeredPointMover::Followers);
    type.Field("DelayPerUnit", &StaggeredPointMover::DelayPerUnit);
    type.Field("ReportsMoves", &StaggeredPointMover::ReportsMoves);
    type.Field("SnapDriverAtStart", &StaggeredPointMover::SnapDriverAtStart);
    type.Field("SoundAtStart", &StaggeredPointMover::SoundAtStart);
    type.Field("SoundNearEnd", &StaggeredPointMover::SoundNearEnd);
    type.Field("Muted", &StaggeredPointMover::Muted);
    type.State("StartTimes", &StaggeredPointMover::StartTimes);
    type.State("Offsets", &StaggeredPointMover::Offsets);
    type.State("StartedFlags", &StaggeredPointMover::StartedFlags);
    type.State("NearEndFlags", &StaggeredPointMover::NearEndFlags);
    type.State("MovingForward", &StaggeredPointMover::MovingForward);
    type.State("MovingBack", &StaggeredPointMover::MovingBack);
    type.State("Active", &StaggeredPointMover::Active);
    type.State("Sound", &StaggeredPointMover::Sound);
    type.Method("StartForward", &StaggeredPointMover::StartForward);
    type.Method("StartBack", &StaggeredPointMover::StartBack);
}

void StaggeredPointMover::StartForward() {
    StartTimes.clear();
    for (const Vector3& offset : Offsets) StartTimes.push_back(Time::Now() + Delay(offset));
    // In FromCurrent the driver records its start position here, and the followers' paths begin
    // from it.
    Driver->StartMove();
    Begin(true);
}

void StaggeredPointMover::StartBack() {
    float longest = 0;
    for (const Vector3& offset : Offsets) longest = Mathf::Max(longest, Delay(offset));
    StartTimes.clear();
    // Reverses the order of the forward move, so that the last to leave is now the first. With
    // delays of 0.2 and 0.6, the followers start after 0.4 and 0 seconds.
    for (const Vector3& offset : Offsets) StartTimes.push_back(Time::Now() + longest - Delay(offset));
    Driver->StartBack();
    Begin(false);
}

void StaggeredPointMover::Start() {
    StartTimes.assign(Followers.size(), 0);
    StartedFlags.assign(Followers.size(), false);
    NearEndFlags.assign(Followers.size(), false);
    Offsets.clear();
    for (const Ref<Transform>& follower : Followers) {
        // Needs Driver->Moved, which the driver's Awake fills in if unset. The offset is measured
        // before the follower is placed, as it has to come from the layout in the scene.
        Offsets.push_back(follower->Position() - Driver->Moved->Position());
        follower->SetPosition(Driver->PointA->Position() + Offsets.back());
    }
    // The driver arrives first; its end report would have the level relinked under the followers.
    Driver->ReportsMoves = false;
    // Has to follow the loop: moving the driver earlier would change the offsets measured from it.
    if (SnapDriverAtStart) Driver->SnapToA();
    Sound = GetComponent<NumberedSoundEvent>();
}

void StaggeredPointMover::Update() {
    if (!Active) return;
    bool allArrived = true;
    if (MovingForward || MovingBack) {
        // Unlike &&, this still calls MoveFollower after one has reported false, so every follower
        // moves in each frame. With no followers the move ends at the first update.
        for (int i = 0; i < Count(Followers); ++i) allArrived &= MoveFollower(i);
    }
    if (!allArrived) return;

    MovingForward = MovingBack = Active = false;
    if (ReportsMoves) MoveReport::End();
}

void StaggeredPointMover::Begin(bool forward) {
    // Cleared for each move, as these flags limit the notes and start effects to one per follower
    // and move.
    StartedFlags.assign(Followers.size(), false);
    NearEndFlags.assign(Followers.size(), false);
    if (ReportsMoves) MoveReport::Begin(Driver->GetGameObject());
    MovingForward = forward;
    MovingBack = !forward;
    Active = true;
}

bool StaggeredPointMover::MoveFollower(int index) {
    const float progress = Driver->ProgressSince(At(StartTimes, index));
    // Tested before the return on arrival, so a long frame that leaps from 0.8 to 1 still plays
    // the note. Back moves have none.
    if (MovingForward && progress >= kNearEnd && !At(NearEndFlags, index)) {
        At(NearEndFlags, index) = true;
        if (SoundNearEnd) PlayNote();
    }

    Transform& follower = *At(Followers, index);
    // Before its start time a follower's progress is clamped to 0, so it waits at the beginning of
    // the path. One that has arrived is still placed in each frame until the whole group is done.
    follower.SetPosition(Driver->PositionAt(MovingForward, progress) + At(Offsets, index));
    if (progress >= 1) return true;

    // Above 0 means that its delay is over; a follower still waiting must not set off its effects.
    if (progress > 0 && !At(StartedFlags, index)) {
        At(StartedFlags, index) = true;
        PlayStartEffects(follower);
    }
    return false;
}

void StaggeredPointMover::PlayStartEffects(const Transform& follower) {
    // The note is for forward moves only, while particles play in both directions, with a
    // different set for each.
    if (MovingForward && SoundAtStart) PlayNote();
    const Ref<ParticleTrigger> particles = follower.GetComponent<ParticleTrigger>();
    if (!particles) return;
    if (MovingForward) {
        particles->PlayFirst();
    } else {
        particles->PlaySecond();
    }
}

void StaggeredPointMover::PlayNote() {
    if (Sound && !Muted) Sound->Post();
}

}  // namespace game
