/*
 * Moves a value toward a clamped target by one frame's time per update, carrying the velocity over
 * to the next.
 */
#include "game/flow/support/DampedValue.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void DampedValue::Describe(TypeBuilder<DampedValue>& type) {
    type.Field("Target", &DampedValue::Target);
    type.Field("RiseTime", &DampedValue::RiseTime);
    type.Field("FallTime", &DampedValue::FallTime);
    type.Field("Max", &DampedValue::Max);
    type.Field("Min", &DampedValue::Min);
    type.Field("SnapThreshold", &DampedValue::SnapThreshold);
    type.State("Value", &DampedValue::Value);
    type.State("Velocity", &DampedValue::Velocity);
}

void DampedValue::Reset(float value) {
    Target = Value = value;
    Velocity = 0;
}

// Not Mathf::SmoothDamp: this one has no speed limit and may overshoot.
void DampedValue::Update() {
    // Only this copy is clamped; Target keeps what the caller set.
    const float target = Mathf::Clamp(Target, Min, Max);
    const float gap = Value - target;
    const float smoothTime = gap > 0 ? FallTime : RiseTime;
    // Also keeps a zero smoothing time out of the division below.
    if (smoothTime <= 0 || Mathf::Abs(gap) < SnapThreshold) {
        Value = target;
        Velocity = 0;
        return;
    }

    // From 0 at rest to 10 with a smoothing time of 0.1 and a frame of 0.02: omega is 20, x 0.4,
    // decay about 0.67 and step -4, so Velocity becomes about 53.6 and Value about 0.62.
    const float omega = 2 / smoothTime;
    const float x = omega * Time::Delta();
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)
    const float step = (Velocity + omega * gap) * Time::Delta();
    Velocity = (Velocity - omega * step) * decay;
    Value = target + (gap + step) * decay;
}

}  // namespace game
