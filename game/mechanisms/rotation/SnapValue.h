#pragma once

#include "engine/core/Object.h"

namespace game {

enum class SnapMode {
    NextInMotion = 0,  ///< heads for the next step in the direction of motion, and bounces off it
    Nearest = 1,
};

/// The spring that carries a released value, with its velocity, to a step. Step k lies at `Origin + k * Step`.
class SnapValue {
public:
    static void Describe(engine::TypeBuilder<SnapValue>& type);

    SnapValue() = default;
    /// A step of 90 or more tunes the spring for degrees, a smaller one for distances.
    SnapValue(bool unlimited, float min, float max, float step);

    float Value = 0;
    float Velocity = 0;
    bool Unlimited = false;  ///< `Min` and `Max` do not apply
    float Origin = 0;
    float Min = 0;
    float Max = 0;
    float Step = 1;
    SnapMode Mode = SnapMode::Nearest;
    float Damping = 5;         ///< per second
    float Spring = 20;         ///< an acceleration of constant size
    float CaptureSpeed = 5;    ///< anything faster coasts past the steps
    float SettleSpeed = 1.5f;  ///< anything faster swings on after it arrives
    float Bounce = 0.3f;       ///< the share of the speed that is left after arriving or hitting an end

    bool IsSettled = true;
    bool HasTarget = false;
    float Direction = 0;  ///< 1 or -1: the way to the target
    int TargetStep = 0;
    int MinStep = 0;
    int MaxStep = 0;
    float TimeAccumulator = 0;

    /// Starts a release from `Value` and `Velocity`. With no step to go to, the value rests where it is.
    void ComputeTarget();
    /// Advances by the frame's time and answers `Value`. The path does not depend on the frame rate.
    float Update();

    bool get_IsSettled() const { return IsSettled; }
    void NoBounce() { Bounce = 0; }
    void ForceTarget(int step);
    void SnapToStep(int step);

    float ValueToStep(float value) const { return (value - Origin) / Step; }
    float StepToValue(int step) const { return Origin + static_cast<float>(step) * Step; }
    // These three stay within the range.
    int NearestStep(float value) const;
    int FloorStep(float value) const;
    int CeilStep(float value) const;
    /// 1 on a step, 0 half-way between two.
    float DetentCloseness(float value) const;

private:
    int ClampStep(int step) const;
    int NextStep() const;
    void AimAt(int step);
    void Integrate(float dt);
    void Capture(int nextStep);
    void Accelerate(float acceleration, float dt);
    void Arrive(int step);
    void HitEnd(int step, float end);
    void BounceAtEnd(int step, float value);
};

}  // namespace game
