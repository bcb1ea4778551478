/*
 * Turns its transform about a local axis by one absolute angle, and hands that angle to a spring
 * when the drag ends. During the drag, `Update` records the angle; `EndDrag` makes a velocity of
 * those samples and gives it to `Snapper`; `Update` then follows the spring through `SetValue`
 * until it settles. `SetValue` is the one place here that writes the rotation.
 */
#include "game/mechanisms/rotation/Rotator.h"

#include "engine/Scripting.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/mechanisms/sound/MechanismSound.h"

namespace game {

using namespace engine;

namespace {

// In degrees, to either side of a limit: with a maximum of 90, 89.9 counts as being there, but 95,
// reached by pressing into a soft limit, does not.
constexpr float kLimitTolerance = 0.2f;

}  // namespace

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Base<DraggableMechanism>();
    type.Field("Axis", &Rotator::Axis);
    type.Field("SnapStep", &Rotator::SnapStep);
    type.Field("Limited", &Rotator::Limited);
    type.Field("MinAngle", &Rotator::MinAngle);
    type.Field("MaxAngle", &Rotator::MaxAngle);
    type.Field("SoftLimits", &Rotator::SoftLimits);
    type.Field("SoftMargin", &Rotator::SoftMargin);
    type.Field("MaxSpeed", &Rotator::MaxSpeed);
    type.Field("VelocityTracker", &Rotator::VelocityTracker);
    type.Field("Anchor", &Rotator::Anchor);
    type.State("Snapper", &Rotator::Snapper);
    type.State("BaseRotation", &Rotator::BaseRotation);
    type.State("Angle", &Rotator::Angle);
    type.State("TargetAngle", &Rotator::TargetAngle);
    type.State("SettleStartAngle", &Rotator::SettleStartAngle);
    type.State("SettleStartTime", &Rotator::SettleStartTime);
    type.State("Sound", &Rotator::Sound);
    type.Property("IsAtMin", &Rotator::get_IsAtMin);
    type.Property("IsAtMax", &Rotator::get_IsAtMax);
    type.Method("SetAngle", &Rotator::SetAngle);
    type.Method("StopDrag", &Rotator::StopDrag);
}

bool Rotator::get_IsAtMin() const { return Mathf::Abs(Angle - MinAngle) < kLimitTolerance; }

bool Rotator::get_IsAtMax() const { return Mathf::Abs(Angle - MaxAngle) < kLimitTolerance; }

Vector3 Rotator::WorldAxis() const { return GetTransform().TransformDirection(Axis).Normalized(); }

void Rotator::StopDrag() {
    VelocityTracker.Reset();
    Snapper.Value = Angle;
    Snapper.Velocity = 0;
}

void Rotator::RestartVelocitySamples() {
    VelocityTracker.Reset();
    if (IsDragging) VelocityTracker.AddSample(Time::Now(), {Angle, 0, 0});
}

void Rotator::SetSettleTarget(float start, float target) {
    TargetAngle = target;
    SettleStartAngle = start;
    SettleStartTime = Time::Now();
}

float Rotator::StepTowardAngle(float from, float to, float t) {
    // From 350 to 10 the gap is 340, so the goal becomes 370 and half-way is 360. The result is
    // not wrapped back.
    if (Mathf::Abs(from - to) > 180) to += from < to ? -360.0f : 360.0f;
    return Mathf::LerpUnclamped(from, to, t);
}

float Rotator::TwistAngle(const Quaternion& rotation, const Vector3& axis) {
    // Any vector at right angles to the axis can serve as the pointer to turn. This product
    // vanishes when the axis lies along the right vector, hence the second choice.
    Vector3 reference = Vector3::Cross(axis, Vector3::Right());
    if (reference == Vector3::Zero()) reference = Vector3::Cross(axis, Vector3::Forward());
    const Vector3 turned = Vector3::ProjectOnPlane(rotation * reference, axis).Normalized();
    return Vector3::Angle(reference, turned) * Mathf::Sign(Vector3::Dot(Vector3::Cross(reference, turned), axis));
}

void Rotator::BeginDrag() {
    // Read before the base class sets `IsDragging`. A part caught while it settles is not idle, so
    // it makes no second grab sound.
    const bool wasIdle = get_IsIdle();
    DraggableMechanism::BeginDrag();
    // A drag that ends before its first sample must not inherit the last one's fling.
    VelocityTracker.Reset();

    if (!Sound) return;
    Sound->ApplyPresetUnlessConfigured(SoundPresetId::Rotator);
    if (wasIdle) Sound->OnGrab(Angle, SnapStep);
}

void Rotator::EndDrag() {
    // A second call must not launch the spring anew.
    if (IsSettling) return;
    DraggableMechanism::EndDrag();

    VelocityTracker.Update(0);
    Snapper.Value = Angle;
    Snapper.Velocity = VelocityTracker.get_Velocity().x;
    Snapper.Unlimited = !Limited;
    // Steps count from the lower limit: a minimum of 30 with steps of 90 rests at 30, 120 and so
    // on.
    if (Limited) Snapper.Origin = MinAngle;
    // The spring may swing into the margin without gaining a step there: limits of 0 and 180 with
    // a margin of 20 allow -20 to 200, but with steps of 90 it still rests at 0, 90 or 180.
    Snapper.Min = Limited ? MinAngle - Margin() : 0;
    Snapper.Max = Limited ? MaxAngle + Margin() : 360;
    Snapper.Step = SnapStep;
    Snapper.ComputeTarget();
}

void Rotator::Settle() {
    if (!IsSettling) return;
    DraggableMechanism::Settle();
    // When `Update` gets here, this is the angle already set. A direct call during the swing cuts
    // it short and jumps to the target stored before.
    SetValue(TargetAngle);
}

void Rotator::SetValue(float angle) {
    const float before = Angle;
    // An angle outside the limits is written again even if unchanged, so that the clamp below is
    // applied to it afresh.
    if (angle != before || before < MinAngle || before > MaxAngle) {
        TakeBaseRotation();
        Angle = Limited ? Mathf::Clamp(angle, MinAngle - Margin(), MaxAngle + Margin()) : angle;
        // Built from the base rotation rather than added to the present one, so rounding does not
        // pile up over many turns.
        GetTransform().SetLocalRotation(BaseRotation * Quaternion::AngleAxis(Angle, Axis));
    }
    if (Sound && (Angle != before || IsDragging)) Sound->OnValueChanged(IsSettling, Angle, SnapStep);
}

void Rotator::Start() {
    InitOccupancy();
    Sound = GetComponent<MechanismSound>();
    TakeBaseRotation();
    SceneAnchor::FindIfUnset(Anchor, SceneAnchor::kMoveEasing);
}

void Rotator::Update() {
    if (IsSettling) {
        SetValue(Snapper.Update());
        if (Snapper.IsSettled) {
            TargetAngle = Snapper.Value;
            Settle();
        }
    }
    if (IsDragging) VelocityTracker.AddSample(Time::Now(), {Angle, 0, 0});
}

// A checkpoint can turn a rotator that is still inactive, and so has not started.
void Rotator::TakeBaseRotation() {
    // Taking it again after a turn would count that turn twice.
    if (hasBaseRotation_) return;
    BaseRotation = GetTransform().LocalRotation();
    hasBaseRotation_ = true;
}

}  // namespace game
