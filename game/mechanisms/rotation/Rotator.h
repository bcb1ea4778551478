#pragma once

#include "game/mechanisms/rotation/DragVelocityTracker.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"
#include "game/mechanisms/rotation/SnapValue.h"

namespace game {

class MechanismSound;
class SceneAnchor;

/// A mechanism that turns about an axis and springs to a step when it is let go. Angles are in degrees.
class Rotator : public DraggableMechanism {
public:
    static void Describe(engine::TypeBuilder<Rotator>& type);

    engine::Vector3 Axis{0, 1, 0};  ///< local
    float SnapStep = 90;
    bool Limited = false;
    float MinAngle = 0;
    float MaxAngle = 0;
    bool SoftLimits = true;
    float SoftMargin = 20;  ///< how far it gives beyond a soft limit
    float MaxSpeed = 1080;  ///< per second, under a crank; 0 for no cap
    DragVelocityTracker VelocityTracker;
    engine::Ref<SceneAnchor> Anchor;

    SnapValue Snapper{true, 0, 360, 90};
    engine::Quaternion BaseRotation;  ///< the local rotation at angle 0
    float Angle = 0;                  ///< never wrapped
    float TargetAngle = 0;            ///< where it last settled
    float SettleStartAngle = 0;
    float SettleStartTime = 0;
    engine::Ref<MechanismSound> Sound;

    float get_Angle() const { return Angle; }
    void SetAngle(float angle) { SetValue(angle); }
    bool get_IsAtMin() const;
    bool get_IsAtMax() const;
    engine::Vector3 WorldAxis() const;
    /// Forgets the drag's momentum, so that a release starts from rest.
    void StopDrag();
    /// Measures the release speed from the angle it has now, as if the drag had begun here.
    void RestartVelocitySamples();
    void SetSettleTarget(float start, float target);

    /// Interpolates the short way round, for angles less than one and a half turns apart.
    static float StepTowardAngle(float from, float to, float t);
    /// How far `rotation` turns about `axis`, a unit vector; -180 to 180.
    static float TwistAngle(const engine::Quaternion& rotation, const engine::Vector3& axis);

    void BeginDrag() override;
    void EndDrag() override;
    void Settle() override;
    void SetValue(float angle) override;

    void Start() override;
    void Update() override;

private:
    float Margin() const { return SoftLimits ? SoftMargin : 0; }
    void TakeBaseRotation();

    bool hasBaseRotation_ = false;
};

}  // namespace game
