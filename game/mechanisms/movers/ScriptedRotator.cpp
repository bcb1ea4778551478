/*
 * Turns a Rotator between two angles by a curve over time. A start command fixes FromAngle and
 * ToAngle, sets a direction flag and lets BeginTurn stamp the time and open a report; Update then
 * interpolates until Stop clears the flags and closes it. While a sequence is being skipped, the
 * start commands become jumps, which set the final angle at once. RotatorStepCommands writes
 * AngleB and then runs an ordinary forward turn.
 */
#include "game/mechanisms/movers/ScriptedRotator.h"

#include "engine/Scripting.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/movers/Easing.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/mechanisms/sound/MechanismSound.h"

namespace game {

using namespace engine;

namespace {

/// `angle`, give or take whole turns, as near to `reference` as it gets.
float NearestEquivalent(float angle, float reference) {
    // For 350 near 10 the difference is -20, so the nearest is -10, one whole turn below 350, and
    // the result is 350 - 360 = -10. Adding whole turns to the angle itself keeps the rounding of
    // the difference out of the result.
    const float nearest = reference + Mathf::DeltaAngle(reference, angle);
    return angle + 360 * Mathf::Round((nearest - angle) / 360);
}

}  // namespace

void ScriptedRotator::Describe(TypeBuilder<ScriptedRotator>& type) {
    type.Base<Behaviour>();
    type.Field("Target", &ScriptedRotator::Target);
    type.Field("AngleA", &ScriptedRotator::AngleA);
    type.Field("AngleB", &ScriptedRotator::AngleB);
    type.Field("Duration", &ScriptedRotator::Duration);
    type.Field("Anchor", &ScriptedRotator::Anchor);
    type.Field("AngleLerp", &ScriptedRotator::AngleLerp);
    type.Field("Mode", &ScriptedRotator::Mode);
    type.Field("ReportsMoves", &ScriptedRotator::ReportsMoves);
    type.State("TurningForward", &ScriptedRotator::TurningForward);
    type.State("TurningBack", &ScriptedRotator::TurningBack);
    type.State("MoveStartTime", &ScriptedRotator::MoveStartTime);
    type.State("FromAngle", &ScriptedRotator::FromAngle);
    type.State("ToAngle", &ScriptedRotator::ToAngle);
    type.State("LastForward", &ScriptedRotator::LastForward);
    type.State("Sound", &ScriptedRotator::Sound);
    type.Method("StartForward", &ScriptedRotator::StartForward);
    type.Method("StartBack", &ScriptedRotator::StartBack);
    type.Method("StartTurnBack", &ScriptedRotator::StartTurnBack);
    type.Method("StartForwardWithWarning", &ScriptedRotator::StartForwardWithWarning);
    type.Method("TurnForward", &ScriptedRotator::TurnForward);
    type.Method("TurnBack", &ScriptedRotator::TurnBack);
    type.Method("ToggleTurn", &ScriptedRotator::ToggleTurn);
    type.Method("JumpForward", &ScriptedRotator::JumpForward);
    type.Method("JumpBack", &ScriptedRotator::JumpBack);
    type.Method("Stop", &ScriptedRotator::Stop);
    type.Method("ComputeEndpoints", &ScriptedRotator::ComputeEndpoints);
}

void ScriptedRotator::StartForward() {
    if (SequenceAction::get_Skip()) return JumpForward();
    if (Sound) Sound->ApplyPresetUnlessConfigured(SoundPresetId::ScriptedRotator);
    ComputeEndpoints();
    LastForward = true;
    TurningForward = true;
    BeginTurn();

    // With AngleLerp, 0 and 360 are the same angle and nothing turns; without it, that is a full
    // turn. The test comes after BeginTurn, so that Stop has a report to close.
    if (AngleLerp ? Mathf::DeltaAngle(FromAngle, ToAngle) == 0 : FromAngle == ToAngle) {
        Log::Info("The rotator is at that angle already", this);
        Stop();
    } else if (Duration == 0) {
        // Without a duration, Update takes the progress as 1, sets the end angle and stops within
        // this call.
        Update();
    }
}

void ScriptedRotator::StartBack() {
    if (SequenceAction::get_Skip()) return JumpBack();
    // Only Fixed sets out from AngleB; the other modes start from the angle the target has now.
    FromAngle = Mode == TurnMode::Absolute || Mode == TurnMode::Relative ? Target->get_Angle() : AngleB;
    ToAngle = AngleA;
    LastForward = false;
    TurningBack = true;
    BeginTurn();
}

void ScriptedRotator::StartForwardWithWarning() {
    Log::Warning("StartForwardWithWarning is obsolete: use StartForward", this);
    StartForward();
}

Routine ScriptedRotator::TurnForward() {
    StartForward();
    // The turn may be over already, after a jump, at an equal angle or without a duration. An
    // empty routine then leaves nothing to wait for.
    return TurningForward ? WaitForTurn() : Routine();
}

Routine ScriptedRotator::TurnBack() {
    StartBack();
    return TurningBack ? WaitForTurn() : Routine();
}

// LastForward starts out false, so the first toggle goes forward. Jumps set it too, so a toggle
// after a jump goes the other way.
Routine ScriptedRotator::ToggleTurn() { return LastForward ? TurnBack() : TurnForward(); }

// A jump lands where the turn that it stands for would have ended, the short way round included.
void ScriptedRotator::JumpForward() {
    // Has to run before the angle is set, as two of the modes start from the current one.
    ComputeEndpoints();
    LastForward = true;
    JumpTo(EndOfTurn(FromAngle, ToAngle));
}

void ScriptedRotator::JumpBack() {
    ComputeEndpoints();
    LastForward = false;
    JumpTo(EndOfTurn(Mode == TurnMode::Absolute || Mode == TurnMode::Relative ? Target->get_Angle() : AngleB, AngleA));
}

// From 350 to 10 this gives 370 with AngleLerp, a turn of 20 degrees. Without it the end stays 10,
// and the turn runs 340 degrees backwards.
float ScriptedRotator::EndOfTurn(float from, float to) const { return AngleLerp ? NearestEquivalent(to, from) : to; }

void ScriptedRotator::Stop() {
    // The target keeps the angle it has reached, so stopping partway leaves it there.
    TurningForward = TurningBack = false;
    if (ReportsMoves) MoveReport::End();
}

void ScriptedRotator::ComputeEndpoints() {
    FromAngle = Mode == TurnMode::Absolute || Mode == TurnMode::Relative ? Target->get_Angle() : AngleA;
    // In Relative, from 30 with an AngleB of 90, the turn ends at 120; each further forward turn
    // adds another 90.
    ToAngle = Mode == TurnMode::Relative ? FromAngle + AngleB : AngleB;
}

void ScriptedRotator::Awake() {
    SceneAnchor::FindIfUnset(Anchor, SceneAnchor::kTurnEasing);
    Sound = Target->GetComponent<MechanismSound>();
}

void ScriptedRotator::Update() {
    if (!IsTurning()) return;
    const float progress = Duration > 0 ? (Time::Now() - MoveStartTime) / Duration : 1;
    // From progress 1 on the curve is not read, so the turn ends exactly at its end angle even if
    // the curve's last value is not 1.
    const float eased = progress < 1 ? Anchor->Curve.Evaluate(progress) : 1;
    if (Sound && eased > Easing::kPulseThreshold) Sound->PostPulse(progress, (1 - progress) * Duration);

    // Interpolating all the way can miss the end by a rounding error, and others compare angles exactly.
    const float end = EndOfTurn(FromAngle, ToAngle);
    // A curve value above 1 is held at the end angle, so unlike a PointMover this does not
    // overshoot.
    Target->SetAngle(eased >= 1 ? end : Mathf::Lerp(FromAngle, end, eased));
    // Tests the time and not the curve: a curve that reaches 1 early holds the end angle until the
    // duration is over.
    if (progress >= 1) Stop();
}

void ScriptedRotator::BeginTurn() {
    MoveStartTime = Time::Now();
    if (ReportsMoves) MoveReport::Begin(GetGameObject());
}

void ScriptedRotator::JumpTo(float angle) {
    Rotator& target = *Target;
    if (ReportsMoves) MoveReport::Begin(GetGameObject());
    target.SetAngle(angle);
    // Closes the report opened above, and also clears the flags of a turn that was still running,
    // so that Update does not move the target off the new angle.
    Stop();
}

Routine ScriptedRotator::WaitForTurn() {
    // A wait during a skip lasts at least one frame.
    if (SequenceAction::get_Skip()) co_yield NextFrame;
    while (IsTurning()) co_yield NextFrame;
}

void RotatorStepCommands::Describe(TypeBuilder<RotatorStepCommands>& type) {
    type.Base<Behaviour>();
    type.Field("Rotator", &RotatorStepCommands::Rotator);
    type.Method("Turn90", &RotatorStepCommands::Turn90);
    type.Method("Turn180", &RotatorStepCommands::Turn180);
    type.Method("Turn360", &RotatorStepCommands::Turn360);
    type.Method("Turn0", &RotatorStepCommands::Turn0);
}

Routine RotatorStepCommands::Turn(float angle) {
    // The new AngleB stays in place for later turns. What it means depends on the rotator's mode:
    // 90 is an angle to reach in Absolute, but a further quarter turn in Relative.
    Rotator->AngleB = angle;
    return Rotator->TurnForward();
}

}  // namespace game
