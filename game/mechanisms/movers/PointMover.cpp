/*
 * Moves a transform to one of two markers by a curve over time. Each command goes through Begin,
 * which records where and when the move starts, sets one direction flag and opens a report; Update
 * then places the object from the elapsed time, and Finish clears the flags and closes the report.
 * While a sequence is being skipped, Begin snaps to the end instead. ProgressSince and PositionAt
 * also serve StaggeredPointMover, which places its followers by them.
 */
#include "game/mechanisms/movers/PointMover.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/movers/Easing.h"
#include "game/mechanisms/sound/MechanismSound.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kStartIcon = "MoverStart";
constexpr const char* kEndIcon = "MoverEnd";
constexpr Color kFaintCyan{0, 1, 1, 0.5f};

}  // namespace

void PointMover::Describe(TypeBuilder<PointMover>& type) {
    type.Base<Behaviour>();
    type.Field("PointA", &PointMover::PointA);
    type.Field("PointB", &PointMover::PointB);
    type.Field("Anchor", &PointMover::Anchor);
    type.Field("ForwardDuration", &PointMover::ForwardDuration);
    type.Field("BackDuration", &PointMover::BackDuration);
    type.Field("Moved", &PointMover::Moved);
    type.Field("Mode", &PointMover::Mode);
    type.Field("ReportsMoves", &PointMover::ReportsMoves);
    type.State("MovingForward", &PointMover::MovingForward);
    type.State("MovingBack", &PointMover::MovingBack);
    type.State("MoveStartTime", &PointMover::MoveStartTime);
    type.State("StartPosition", &PointMover::StartPosition);
    type.State("Sound", &PointMover::Sound);
    type.Method("StartMove", &PointMover::StartMove);
    type.Method("StartBack", &PointMover::StartBack);
    type.Method("StartMoveWithWarning", &PointMover::StartMoveWithWarning);
    type.Method("Return", &PointMover::Return);
    type.Method("MoveForward", &PointMover::MoveForward);
    type.Method("MoveBack", &PointMover::MoveBack);
    type.Method("SnapToA", &PointMover::SnapToA);
    type.Method("SnapToB", &PointMover::SnapToB);
}

void PointMover::StartMove() {
    if (Mode == PointMoveMode::FromCurrent && Moved->Position() == PointB->Position()) {
        // A back move that has not left yet is called off; its open report would keep the level from being relinked.
        if (MovingForward || MovingBack) Finish();
        return;
    }
    Begin(true);
}

void PointMover::StartBack() { Begin(false); }

void PointMover::StartMoveWithWarning() {
    Log::Warning("StartMoveWithWarning is obsolete: use StartMove", this);
    StartMove();
}

Routine PointMover::MoveForward() {
    StartMove();
    // The flag goes by reference, so that the wait sees Finish clear it. A copy would stay true
    // and the wait would not end.
    co_yield WaitWhile(MovingForward);
}

Routine PointMover::MoveBack() {
    StartBack();
    co_yield WaitWhile(MovingBack);
}

// With no move running this counts as forward, since only MovingBack selects the other duration.
float PointMover::ProgressSince(float startTime) const { return Easing::Progress(startTime, Duration(!MovingBack)); }

Vector3 PointMover::PositionAt(bool forward, float progress) {
    const float eased = Anchor->Curve.Evaluate(progress);
    // The pulse is told how much time is left: at progress 0.95 of a 2 second move, 0.1 seconds.
    // While the curve is above 1 nothing is posted.
    if (Sound && eased > Easing::kPulseThreshold && eased <= 1) {
        Sound->PostPulse(progress, (1 - progress) * Duration(forward));
    }
    // In BetweenEnds a move sets out from the opposite marker wherever the object is, so one begun
    // halfway first jumps there. The markers are read on each call, so a marker that moves takes
    // the path with it.
    const Vector3 from = Mode == PointMoveMode::FromCurrent ? StartPosition : (forward ? PointA : PointB)->Position();
    return Easing::Overshoot(from, (forward ? PointB : PointA)->Position(), eased);
}

void PointMover::Awake() {
    if (!Moved) Moved = GetTransform();
    // Needs Moved, so the default above has to come first. The sound belongs to the moved object,
    // which need not be this one.
    Sound = Moved->GetComponent<MechanismSound>();
    SceneAnchor::FindIfUnset(Anchor, SceneAnchor::kMoveEasing);
    if (Mode == PointMoveMode::FromCurrent && !PointA) PointA = Moved;
    // Resolved once here, so a later change to ForwardDuration does not reach a back move.
    if (BackDuration < 0) BackDuration = ForwardDuration;
}

void PointMover::Update() {
    if (!MovingForward && !MovingBack) return;
    const float progress = ProgressSince(MoveStartTime);
    // Placed before the test for the end, so that the last frame puts the object at progress 1
    // before Finish runs.
    Moved->SetPosition(PositionAt(MovingForward, progress));
    if (progress < 1) return UpdateSound();
    Finish();
}

void PointMover::OnDrawGizmos() {
    if (!PointA || !PointB) return;
    const Vector3 a = PointA->Position();
    const Vector3 b = PointB->Position();
    // Moved may still be unset here, as Awake is what fills in the default; the path then shows in
    // red with an icon at each end.
    if (!Moved) {
        Gizmos::SetColor(Color::Red());
        Gizmos::DrawLine(a, b);
        Gizmos::DrawIcon(a, kStartIcon);
        Gizmos::DrawIcon(b, kEndIcon);
    } else if (Mode == PointMoveMode::BetweenEnds) {
        Gizmos::SetColor(kFaintCyan);
        Gizmos::DrawLine(Moved->Position(), a);
        Gizmos::SetColor(Color::Cyan());
        Gizmos::DrawLine(a, b);
    } else {
        Gizmos::SetColor(Color::Cyan());
        Gizmos::DrawLine(Moved->Position(), b);
    }
}

void PointMover::Begin(bool forward) {
    // Taken even for a skipped move: the followers of a staggered group still travel from here.
    if (Mode == PointMoveMode::FromCurrent) StartPosition = Moved->Position();
    if (SequenceAction::get_Skip()) {
        // Without this, Update would carry on with an earlier move and pull the object away from
        // the end it snaps to.
        MovingForward = MovingBack = false;
        return forward ? SnapToB() : SnapToA();
    }
    if (forward && Sound) Sound->ApplyPresetUnlessConfigured(SoundPresetId::PointMover);
    MovingForward = forward;
    MovingBack = !forward;
    MoveStartTime = Time::Now();
    if (ReportsMoves) MoveReport::Begin(Moved->GetGameObject());
    // A move without a duration has progress 1 at once, so this call places the object and
    // finishes before Begin returns. It has to come last, since Update relies on the flags and
    // Finish closes the report opened above.
    if (Duration(forward) == 0) Update();
}

void PointMover::Finish() {
    MovingForward = MovingBack = false;
    if (ReportsMoves) MoveReport::End();
}

Routine PointMover::WaitWhile(const bool& moving) {
    // A skipped move has cleared its flags already, so this makes the wait last at least one
    // frame.
    if (SequenceAction::get_Skip()) co_yield NextFrame;
    while (moving) co_yield NextFrame;
}

void PointMover::SnapTo(const Transform& end) {
    MoveReport::Begin(Moved->GetGameObject());
    Moved->SetPosition(end.Position());
    MoveReport::End();
}

void PointMover::UpdateSound() {
    if (!Sound) return;
    if (Sound->Mode == MechanismSoundMode::Speed) {
        Sound->OnMoved();
    } else if (Sound->Mode == MechanismSoundMode::GridTicks) {
        const float length = Vector3::Distance(PointA->Position(), PointB->Position());
        // Measured from PointA in both directions, with the direction passed separately: 1 unit
        // along a track of 4 gives 0.25. A track without length gives 0 instead of dividing by
        // zero.
        const float value = length > 0 ? Vector3::Distance(PointA->Position(), Moved->Position()) / length : 0;
        Sound->OnTrackMoved(MovingBack ? -1 : 1, Mathf::ToInt(length), false, value);
    }
}

}  // namespace game
