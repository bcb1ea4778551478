/*
 * Poses or selects objects by a rotator's angle, read afresh in every frame. Nothing is remembered
 * between frames, so the result depends on the present angle alone.
 */
#include "game/mechanisms/reactors/AngleReactors.h"

#include "engine/Scripting.h"
#include "game/flow/activation/IndexedSelector.h"
#include "game/mechanisms/rotation/Rotator.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHalfTilt = 45;

}  // namespace

void RotatorDrivenEuler::Describe(TypeBuilder<RotatorDrivenEuler>& type) {
    type.Base<Behaviour>();
    type.Field("Rotator", &RotatorDrivenEuler::Rotator);
    type.Field("Target", &RotatorDrivenEuler::Target);
    type.Field("Offset", &RotatorDrivenEuler::Offset);
    type.Field("Axis", &RotatorDrivenEuler::Axis);
}

void RotatorDrivenEuler::Update() {
    // The axis serves as an index below, so a value outside 0 to 2 leaves the target as it is.
    if (Axis < EulerAxis::X || Axis > EulerAxis::Z) return;
    Vector3 angles = Target->EulerAngles();
    // The angle is halved, so a full turn covers half a cosine wave: 0 degrees gives `Offset` +
    // 90, 180 gives `Offset` + 45, and 360 gives `Offset`.
    const float swing = Mathf::Cos(Rotator->get_Angle() * 0.5f * Mathf::kDeg2Rad);
    angles[static_cast<int>(Axis)] = Offset + kHalfTilt + kHalfTilt * swing;
    Target->SetEulerAngles(angles);
}

void RotatorAngleGate::Describe(TypeBuilder<RotatorAngleGate>& type) {
    type.Base<Behaviour>();
    type.Field("Rotator", &RotatorAngleGate::Rotator);
    type.Field("TargetAngle", &RotatorAngleGate::TargetAngle);
    type.Field("Tolerance", &RotatorAngleGate::Tolerance);
    type.Field("AwayOffset", &RotatorAngleGate::AwayOffset);
}

void RotatorAngleGate::Update() {
    // For a target of 0, an angle of 350 is 350 away, not 10.
    const bool near = Mathf::Abs(Rotator->get_Angle() - TargetAngle) < Tolerance;
    // This replaces the local position, so the parent decides where the object shows.
    GetTransform().SetLocalPosition(near ? Vector3::Zero() : AwayOffset);
}

void AngleRangeSwitch::Describe(TypeBuilder<AngleRangeSwitch>& type) {
    type.Base<Behaviour>();
    type.Field("Rotator", &AngleRangeSwitch::Rotator);
    type.Field("Selector", &AngleRangeSwitch::Selector);
}

void AngleRangeSwitch::Update() {
    const float angle = Rotator->get_Angle();
    // A negative angle also shows entry 0.
    Selector->Show(angle < 90 ? 0 : angle < 360 ? 1 : 2);
}

}  // namespace game
