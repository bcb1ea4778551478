#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Turns its own object by some world Euler angles on command, easing in like a damped spring.
class EulerRotator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<EulerRotator>& type);

    engine::Vector3 Delta;
    float SmoothTime = 0.6f;
    bool ReturningToStart = false;  ///< only the scene sets this

    engine::Vector3 TargetAngles;
    engine::Vector3 StartAngles;
    engine::Vector3 AngularVelocity;
    bool TurningToTarget = false;

    /// Ignored while a turn runs.
    void BeginTurn();
    void TurnBy() { BeginTurn(); }

    void Start() override;
    void Update() override;

private:
    engine::Vector3 CurrentAngles() const;
    void SetAngles(const engine::Vector3& angles);
    void TurnToward(const engine::Vector3& target, bool& turning);

    engine::Vector3 angles_;        ///< as last written, which the transform may hand back differently
    engine::Quaternion written_{};  ///< the rotation that the transform read back after that
    bool hasWritten_ = false;
};

}  // namespace game
