/*
 * Turns the object's own transform by world Euler angles, one smoothing step per frame. BeginTurn
 * fixes the target and opens a move report; Update then steps through TurnToward, which on arrival
 * snaps to the target, clears the running flag and closes the report. CurrentAngles and SetAngles
 * keep the last written angles, so that each step goes on from the last one.
 */
#include "game/mechanisms/movers/EulerRotator.h"

#include "engine/Scripting.h"
#include "game/mechanisms/MoveReport.h"

namespace game {

using namespace engine;

namespace {

constexpr float kArrivalTolerance = 0.2f;

}  // namespace

void EulerRotator::Describe(TypeBuilder<EulerRotator>& type) {
    type.Base<Behaviour>();
    type.Field("Delta", &EulerRotator::Delta);
    type.Field("SmoothTime", &EulerRotator::SmoothTime);
    type.Field("ReturningToStart", &EulerRotator::ReturningToStart);
    type.State("TargetAngles", &EulerRotator::TargetAngles);
    type.State("StartAngles", &EulerRotator::StartAngles);
    type.State("AngularVelocity", &EulerRotator::AngularVelocity);
    type.State("TurningToTarget", &EulerRotator::TurningToTarget);
    type.Method("BeginTurn", &EulerRotator::BeginTurn);
    type.Method("TurnBy", &EulerRotator::TurnBy);
}

void EulerRotator::BeginTurn() {
    if (TurningToTarget) return;
    MoveReport::Begin(GetGameObject());
    // The sum is not wrapped: 350 plus 90 gives 440, which the angle differences below treat as
    // 80.
    TargetAngles = CurrentAngles() + Delta;
    TurningToTarget = true;
}

void EulerRotator::Start() { StartAngles = GetTransform().EulerAngles(); }

void EulerRotator::Update() {
    if (TurningToTarget) {
        // The flag goes by reference, so that arrival can clear it. A commanded turn takes
        // precedence over the return to the start.
        TurnToward(TargetAngles, TurningToTarget);
    } else if (ReturningToStart) {
        TurnToward(StartAngles, ReturningToStart);
    }
}

// The transform hands back an x angle within 90 degrees of level, with y and z turned half round beyond that, so a
// turn that tips the object past upright goes on from the angles it wrote itself, while nothing else has turned it.
Vector3 EulerRotator::CurrentAngles() const {
    const Transform& transform = GetTransform();
    return hasWritten_ && transform.Rotation().Equals(written_) ? angles_ : transform.EulerAngles();
}

void EulerRotator::SetAngles(const Vector3& angles) {
    GetTransform().SetEulerAngles(angles);
    angles_ = angles;
    // Read back rather than computed, so that the comparison in CurrentAngles is with what the
    // transform really holds.
    written_ = GetTransform().Rotation();
    hasWritten_ = true;
}

void EulerRotator::TurnToward(const Vector3& target, bool& turning) {
    Vector3 angles = CurrentAngles();
    const auto hasArrived = [&](int axis) {
        // Takes the shorter way round, in degrees: 359.9 against 0 differs by 0.1 and counts as
        // arrived.
        return Mathf::Abs(Mathf::DeltaAngle(angles[axis], target[axis])) < kArrivalTolerance;
    };
    if (hasArrived(0) && hasArrived(1) && hasArrived(2)) {
        SetAngles(target);
        turning = false;
        MoveReport::End();
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Damping only creeps up on the target, so the tolerance above is what ends the turn.
        // AngularVelocity carries the speed of each axis from one frame to the next.
        angles[axis] = Mathf::SmoothDampAngle(angles[axis], target[axis], AngularVelocity[axis], SmoothTime,
                                              Mathf::kInfinity, Time::Delta());
    }
    SetAngles(angles);
}

}  // namespace game
