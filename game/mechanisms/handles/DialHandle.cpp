#include "game/mechanisms/handles/DialHandle.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider.h"
#include "game/mechanisms/handles/ScreenSweep.h"
#include "game/mechanisms/rotation/Rotator.h"

namespace game {

using namespace engine;

namespace {

constexpr float kMinSweepRadius = 12;  ///< pixels from the pivot on the screen

}  // namespace

void DialHandle::Describe(TypeBuilder<DialHandle>& type) {
    type.Base<RotatorHandle>();
    type.Field("Pivot", &DialHandle::Pivot);
    type.Field("Limited", &DialHandle::Limited);
    type.Field("MinAngle", &DialHandle::MinAngle);
    type.Field("MaxAngle", &DialHandle::MaxAngle);
    type.Field("SoftLimits", &DialHandle::SoftLimits);
    type.Field("SoftMargin", &DialHandle::SoftMargin);
    type.State("ScreenPoint", &DialHandle::ScreenPoint);
    type.State("Box", &DialHandle::Box);
    type.State("DialAngle", &DialHandle::DialAngle);
    type.Property("CanInteract", &DialHandle::CanInteract);
}

bool DialHandle::CanInteract() const { return Rotator->CanInteract(); }

Vector3 DialHandle::GetPivot() const { return Pivot ? Pivot->Position() : GetTransform().TransformPoint(Box->Center); }

void DialHandle::BeginDrag(const Vector3& screenPoint) {
    RotatorHandle::BeginDrag(screenPoint);
    DialAngle = Rotator->get_Angle();
    ScreenPoint = screenPoint;
}

void DialHandle::Drag(const Vector3& screenPoint, const Vector3& /*screenDelta*/) {
    if (!IsHeld) return;
    if (!CanInteract()) return EndDrag();

    // Close to the pivot a pixel swings the bearing by tens of degrees, so a sweep counts only between two points
    // that both lie some way out from it.
    const Vector3 pivot = Camera::Main()->WorldToScreenPoint(GetPivot());
    const auto isNearPivot = [&](const Vector3& point) {
        return Vector2::Distance(point.XY(), pivot.XY()) < kMinSweepRadius;
    };
    if (ScreenPoint != Vector3::Zero() && !isNearPivot(ScreenPoint) && !isNearPivot(screenPoint)) {
        // A positive turn looks clockwise from the tip of its axis.
        const float sweep = ScreenSweep(GetPivot(), ScreenPoint, screenPoint);
        const bool axisPointsAway = Vector3::Dot(Rotator->WorldAxis(), Camera::Main()->GetTransform().Forward()) > 0;
        TurnBy(axisPointsAway ? sweep : -sweep);
    }
    ScreenPoint = screenPoint;
}

void DialHandle::EndDrag() {
    if (IsSettling) return;
    RotatorHandle::EndDrag();
    ScreenPoint = Vector3::Zero();
}

void DialHandle::Awake() {
    RotatorHandle::Awake();
    Box = GetComponent<Collider>().As<BoxCollider>();
}

void DialHandle::Update() {
    RotatorHandle::Update();
    if (!IsHeld || IsSettling) return;
    Rotator->SetAngle(DialAngle);
    if (IsCatchingUp) FinishCatchUp();
}

void DialHandle::OnDrawGizmos() {
    if (!IsHeld) return;
    const Camera& camera = *Camera::Main();
    const float depth = camera.WorldToScreenPoint(GetPivot()).z;
    Gizmos::SetColor(Color::Yellow());
    Gizmos::DrawLine(GetPivot(), camera.ScreenToWorldPoint(ScreenPoint.WithZ(depth)));
}

void DialHandle::TurnBy(float sweep) {
    if (!Limited) {
        DialAngle += sweep;
        return;
    }
    DialAngle = Mathf::Clamp(DialAngle, MinAngle, MaxAngle);
    const float wanted = DialAngle + sweep;
    if (SoftLimits) {
        DialAngle = Mathf::Clamp(wanted, MinAngle - SoftMargin, MaxAngle + SoftMargin);
    } else {
        // A sweep past a hard limit stops on it, so that the dial reaches its end however fast it is turned.
        DialAngle = Mathf::Clamp(wanted, MinAngle, MaxAngle);
    }
}

}  // namespace game
