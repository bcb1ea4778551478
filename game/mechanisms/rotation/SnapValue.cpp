/*
 * Simulates, in fixed substeps, a spring that pulls a moving value to one of a row of evenly
 * spaced steps. `ComputeTarget` works out the steps in range and starts the run, and `Update`
 * advances it until `IsSettled`. A fast value coasts under damping alone until it is slower than
 * `CaptureSpeed`; then it gets a target and loses speed on arriving there, until it is slow enough
 * to rest. Value, velocity, range and step must be set before `ComputeTarget`, which derives the
 * step limits from them.
 */
#include "game/mechanisms/rotation/SnapValue.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSubstep = 1.0f / 120;
constexpr float kSmallestAngleStep = 90;
constexpr float kSettleShareOfStep = 0.01f;

}  // namespace

void SnapValue::Describe(TypeBuilder<SnapValue>& type) {
    type.Field("Value", &SnapValue::Value);
    type.Field("Velocity", &SnapValue::Velocity);
    type.Field("Unlimited", &SnapValue::Unlimited);
    type.Field("Origin", &SnapValue::Origin);
    type.Field("Min", &SnapValue::Min);
    type.Field("Max", &SnapValue::Max);
    type.Field("Step", &SnapValue::Step);
    type.Field("Mode", &SnapValue::Mode);
    type.Field("Damping", &SnapValue::Damping);
    type.Field("Spring", &SnapValue::Spring);
    type.Field("CaptureSpeed", &SnapValue::CaptureSpeed);
    type.Field("SettleSpeed", &SnapValue::SettleSpeed);
    type.Field("Bounce", &SnapValue::Bounce);
    type.State("IsSettled", &SnapValue::IsSettled);
    type.State("HasTarget", &SnapValue::HasTarget);
    type.State("Direction", &SnapValue::Direction);
    type.State("TargetStep", &SnapValue::TargetStep);
    type.State("MinStep", &SnapValue::MinStep);
    type.State("MaxStep", &SnapValue::MaxStep);
    type.State("TimeAccumulator", &SnapValue::TimeAccumulator);
}

SnapValue::SnapValue(bool unlimited, float min, float max, float step)
    : Unlimited(unlimited), Min(min), Max(max), Step(step) {
    if (step < kSmallestAngleStep) return;
    Damping = 1;
    Spring = 360;
    CaptureSpeed = 360;
    SettleSpeed = 35;
}

void SnapValue::ComputeTarget() {
    IsSettled = false;
    HasTarget = false;
    TargetStep = -1;
    // Rounds inward, so that both limits are steps inside the range. With steps of 90 from 0, a
    // range of 10 to 80 gives 1 and 0, which means that no step fits.
    MinStep = Mathf::CeilToInt(ValueToStep(Min));
    MaxStep = Mathf::FloorToInt(ValueToStep(Max));

    const bool hasSteps = Step > 0 && (Unlimited || MinStep <= MaxStep);
    if (!hasSteps) {
        Velocity = 0;
        IsSettled = true;
    } else if (Mathf::Abs(Velocity) < CaptureSpeed) {
        AimAt(NearestStep(Value));
    }
}

float SnapValue::Update() {
    // A frame of 0.02 s runs two substeps of 1/120 s and keeps about 0.0033 s for the next frame.
    TimeAccumulator += Time::Delta();
    // One more substep after settling would push the value off its step again.
    while (!IsSettled && TimeAccumulator > kSubstep) {
        Integrate(kSubstep);
        TimeAccumulator -= kSubstep;
    }
    if (IsSettled) TimeAccumulator = 0;
    return Value;
}

void SnapValue::ForceTarget(int step) {
    HasTarget = true;
    TargetStep = step;
}

void SnapValue::SnapToStep(int step) {
    Value = StepToValue(step);
    Velocity = 0;
    IsSettled = true;
}

int SnapValue::NearestStep(float value) const { return ClampStep(Mathf::RoundToInt(ValueToStep(value))); }

int SnapValue::FloorStep(float value) const { return ClampStep(Mathf::FloorToInt(ValueToStep(value))); }

int SnapValue::CeilStep(float value) const { return ClampStep(Mathf::CeilToInt(ValueToStep(value))); }

float SnapValue::DetentCloseness(float value) const {
    // At 30, with steps of 90, the answer is 1/3. Outside the range the nearest step can be more
    // than half a step away, and the clamp then holds the answer at 0.
    return Mathf::Clamp01(1 - 2 * Mathf::Abs(value - StepToValue(NearestStep(value))) / Step);
}

int SnapValue::ClampStep(int step) const { return Unlimited ? step : Mathf::Clamp(step, MinStep, MaxStep); }

int SnapValue::NextStep() const {
    if (HasTarget) return TargetStep;
    // So slow a value goes to the closer step, even if that lies behind it.
    if (Mathf::Abs(Velocity) < SettleSpeed) return NearestStep(Value);
    return Velocity >= 0 ? CeilStep(Value) : FloorStep(Value);
}

void SnapValue::AimAt(int step) {
    ForceTarget(step);
    Direction = Mathf::Sign(StepToValue(step) - Value);
}

void SnapValue::Integrate(float dt) {
    const int nextStep = NextStep();
    if (Mathf::Abs(Velocity) < CaptureSpeed) Capture(nextStep);
    Accelerate(HasTarget ? -Mathf::Sign(Value - StepToValue(nextStep)) * Spring : 0, dt);

    // Crossing the target counts as an arrival only on the way toward it, so a value that swings
    // away beyond it does not arrive again.
    if (HasTarget && Mathf::Sign(Velocity) == Direction) {
        const float target = StepToValue(TargetStep);
        if (Velocity > 0 && Value > target) Arrive(TargetStep);
        if (Velocity < 0 && Value < target) Arrive(TargetStep);
    }
    if (Unlimited) return;
    if (Value > Max && Velocity > 0) HitEnd(MaxStep, Max);
    if (Value < Min && Velocity < 0) HitEnd(MinStep, Min);
}

void SnapValue::Capture(int nextStep) {
    if (Mode == SnapMode::Nearest) {
        // Aims afresh in each slow substep, so a value that swings past the middle goes on to the
        // neighbouring step. The other mode keeps its first target.
        AimAt(NearestStep(Value));
    } else if (!HasTarget) {
        AimAt(nextStep);
        // A value exactly on the step has no side to come from, so its motion gives the direction.
        if (Value == StepToValue(nextStep)) Direction = Mathf::Sign(Velocity);
    }
}

void SnapValue::Accelerate(float acceleration, float dt) {
    const float undamped = Velocity + acceleration * dt;
    float damped = undamped - Damping * undamped * dt;
    // Very strong damping would turn the velocity round; it stops the value instead.
    if (Mathf::Sign(damped) != Mathf::Sign(undamped)) damped = 0;
    Value += (Velocity + damped) * 0.5f * dt;
    Velocity = damped;
}

void SnapValue::Arrive(int step) {
    if (Mode != SnapMode::Nearest) return BounceAtEnd(step, StepToValue(step));

    // The value passes through the step the same way, only slower. With steps of 90, a bounce of
    // 0.3 and a settle speed of 35, arriving at 100 leaves 30, which settles if the value is
    // within 0.9 of the step; arriving at 200 leaves 60 and swings on.
    Velocity *= Bounce;
    const bool close = Mathf::Abs(Value - StepToValue(step)) < Step * kSettleShareOfStep;
    if (close && Mathf::Abs(Velocity) < SettleSpeed) SnapToStep(step);
}

void SnapValue::HitEnd(int step, float end) {
    // An end that is itself a step becomes the target, so that the value can settle there. An end
    // at 200 with the last step at 180 merely throws the value back.
    if (!HasTarget && end == StepToValue(step)) {
        ForceTarget(step);
        Direction = Mathf::Sign(Velocity);
    }
    BounceAtEnd(step, end);
}

void SnapValue::BounceAtEnd(int step, float value) {
    Value = value;
    Velocity *= -Bounce;
    if (Mathf::Abs(Velocity) < SettleSpeed && value == StepToValue(step)) SnapToStep(step);
}

}  // namespace game
