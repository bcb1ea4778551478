/*
 * Turns a rotator by a finger on its grip. BeginDrag fixes the grab point, notes whether the grip
 * sits on the axis and sets the starting angles. Update first checks the lock and then, while
 * held, converts the latest screen point into an aim point. TurnToward makes a wanted angle of
 * that aim, and ApplyAngle limits it by range and speed before passing it to the rotator.
 * GrabPoint stays fixed in world space through the drag, because turns are measured from it.
 */
#include "game/mechanisms/handles/CrankHandle.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Gizmos.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider.h"
#include "game/devtools/drawing/DebugDraw.h"
#include "game/mechanisms/handles/LockClips.h"
#include "game/mechanisms/rotation/Rotator.h"

namespace game {

using namespace engine;

namespace {

constexpr float kOnAxisDistanceSquared = 0.1f;
constexpr float kReleaseShareOfArm = 0.25f;
constexpr float kMinReleaseRadius = 0.4f;
constexpr float kMaxReleaseRadius = 2;
constexpr float kEdgeOnDot = 0.01f;
constexpr float kEdgeOnDegrees = 5;
constexpr float kEdgeOnRadiusSlack = 0.1f;
constexpr float kSightGizmoLength = 10;
constexpr float kAxisGizmoLength = 20;
constexpr float kPointGizmoRadius = 0.1f;

/// How far a soft limit gives under a push: ever less, and never the whole margin.
float Give(float push, float margin) { return margin * push / (push + margin); }

}  // namespace

void CrankHandle::Describe(TypeBuilder<CrankHandle>& type) {
    type.Base<RotatorHandle>();
    type.Field("ReleaseRadius", &CrankHandle::ReleaseRadius);
    type.State("GrabPoint", &CrankHandle::GrabPoint);
    type.State("ScreenPoint", &CrankHandle::ScreenPoint);
    type.State("GrabPointLocal", &CrankHandle::GrabPointLocal);
    type.State("TouchPointLocal", &CrankHandle::TouchPointLocal);
    type.State("CandidateSide", &CrankHandle::CandidateSide);
    type.State("GrabAngle", &CrankHandle::GrabAngle);
    type.State("WantedAngle", &CrankHandle::WantedAngle);
    type.State("IsUnlocked", &CrankHandle::IsUnlocked);
    type.State("OnAxis", &CrankHandle::OnAxis);
    type.State("DebugLines", &CrankHandle::DebugLines);
}

// Expects a direction of length 1. The part of the offset that lies across the line gives the
// closest approach, and Pythagoras gives the rest: radius 5 and a miss of 3 put the crossings 4
// before and 4 after that point. The crossing met first along the direction comes first in the
// result.
CrankHandle::Crossings CrankHandle::RaySphere(const Ray& line, const Vector3& centre, float radius) {
    const Vector3 offset = line.origin - centre;
    const Vector3 nearest = offset - line.direction * Vector3::Dot(line.direction, offset);
    const float miss = nearest.Magnitude();
    // A line that passes outside, or just touches, yields the sphere's point nearest to it, twice,
    // so callers need no separate case for a miss.
    if (radius <= miss) {
        const Vector3 point = centre + nearest.Normalized() * radius;
        return {point, point};
    }
    const Vector3 halfChord = line.direction * Mathf::Sqrt(radius * radius - miss * miss);
    return {centre + nearest - halfChord, centre + nearest + halfChord};
}

void CrankHandle::BeginDrag(const Vector3& screenPoint) {
    if (!Rotator->CanInteract()) return;
    RotatorHandle::BeginDrag(screenPoint);
    ScreenPoint = screenPoint;

    const Vector3 axis = Rotator->WorldAxis();
    const Vector3 arm = GetTransform().Position() - RotatorPosition();
    // The cross product with the axis leaves the grip's distance from it. The squared limit of 0.1
    // means about 0.32 units.
    OnAxis = Vector3::Cross(axis, arm).SqrMagnitude() < kOnAxisDistanceSquared;
    // An arm of 4 gives a radius of 1; an arm of 1 would give 0.25 and is raised to 0.4, and one
    // of 12 would give 3 and is cut to 2.
    ReleaseRadius = OnAxis ? kMinReleaseRadius
                           : Mathf::Clamp(arm.Magnitude() * kReleaseShareOfArm, kMinReleaseRadius, kMaxReleaseRadius);
    CandidateSide = Side::Undecided;

    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
    if (IsEdgeOn(ray)) {
        // The circle of the grip is seen as a line, and the finger holds the grip where its line of sight meets it.
        SetGrabPoint(PointUnderFinger(ray));
    } else {
        const GrabPlane grab = ChooseGrabPlane(ray);
        float distance = 0;
        SetGrabPoint(Plane(grab.normal, grab.point).Raycast(ray, distance) ? ray.GetPoint(distance)
                                                                           : PointUnderFinger(ray));
    }
    WantedAngle = Rotator->get_Angle();
    // The correction is measured from GrabPoint, so that has to be set first. With the rotator at
    // 30 and a first aim 2 degrees ahead, GrabAngle becomes 28, and the first turn of 2 leads back
    // to 30.
    GrabAngle = WantedAngle + AngleCorrection(ray);
}

void CrankHandle::Drag(const Vector3& screenPoint, const Vector3& /*screenDelta*/) {
    // Only stores the point. Update does the turning, so a crank with a speed limit goes on
    // closing the gap while the finger rests.
    if (IsHeld) ScreenPoint = screenPoint;
}

void CrankHandle::CancelDrag() {
    Rotator->StopDrag();
    EndDrag();
}

bool CrankHandle::get_ShowsTouchIndicator() { return RotatorHandle::get_ShowsTouchIndicator() && IsUnlocked; }

Vector3 CrankHandle::GetTouchWorldPoint(const TouchRecord& /*touch*/) {
    // The local copy of the grab point turns with the grip, so the indicator stays on the spot
    // that was taken hold of.
    return GetTransform().TransformPoint(GrabPointLocal);
}

void CrankHandle::Update() {
    RotatorHandle::Update();
    // Comes before the test of IsHeld, so that a drag cancelled by the lock is noticed in the same
    // frame.
    UpdateLock();
    if (!IsHeld) return GlowFadeOut();

    if (OnAxis) {
        DragOnAxis(ScreenPoint);
    } else {
        DragTo(ScreenPoint);
    }
    GlowOn();
}

void CrankHandle::OnDrawGizmos() {
    if (!IsHeld) return;
    Gizmos::SetColor(Color::Green());
    Gizmos::DrawSphere(GetTransform().TransformPoint(GrabPointLocal), kPointGizmoRadius);
    Gizmos::SetColor(Color::Red());
    Gizmos::DrawSphere(GetTransform().TransformPoint(TouchPointLocal), kPointGizmoRadius);

    Gizmos::SetColor(Color::Yellow());
    Gizmos::DrawSphere(AxisPoint(), kPointGizmoRadius);
    const Vector3 halfAxis = Rotator->WorldAxis() * (kAxisGizmoLength / 2);
    Gizmos::DrawLine(RotatorPosition() - halfAxis, RotatorPosition() + halfAxis);
    for (const auto& [from, to] : DebugLines) Gizmos::DrawLine(from, to);
}

Vector3 CrankHandle::RotatorPosition() const { return Rotator->GetTransform().Position(); }

// Projects the grab point onto the axis, which gives the centre of the circle it travels on. It is
// valid only once GrabPoint is set.
Vector3 CrankHandle::AxisPoint() const {
    const Vector3 axis = Rotator->WorldAxis();
    return RotatorPosition() + axis * Vector3::Dot(axis, GrabPoint - RotatorPosition());
}

// A grip on an arm is grabbed in the plane of arm and axis. Where that is missing or seen edge-on, the plane in which
// the grip turns stands in for it.
CrankHandle::GrabPlane CrankHandle::ChooseGrabPlane(const Ray& ray) const {
    const Vector3 axis = Rotator->WorldAxis();
    const Vector3 normal = Vector3::Cross(axis, GetTransform().Position() - RotatorPosition());
    // OnAxis is read here, so BeginDrag has to work it out before choosing a plane.
    if (!OnAxis && Mathf::Abs(Vector3::Dot(normal, ray.direction)) >= kEdgeOnDot) return {normal, RotatorPosition()};
    return {axis, GripPoint(ray)};
}

bool CrankHandle::IsEdgeOn(const Ray& ray) const {
    // A line of sight at 93 degrees to the axis counts as edge-on, one at 96 does not. So close to
    // a right angle it runs almost along the turning plane, and would meet it far away or not at
    // all.
    return Mathf::Abs(Vector3::Angle(ray.direction, Rotator->WorldAxis()) - 90) < kEdgeOnDegrees;
}

Vector3 CrankHandle::PointUnderFinger(const Ray& ray) const {
    const Ref<Collider> collider = GetComponent<Collider>();
    const std::optional<RaycastHit> hit = collider ? collider->Raycast(ray) : std::nullopt;
    return hit ? hit->Point : GripPoint(ray);
}

// Taking hold must turn nothing. Seen edge-on, the first aim lies a little off the grab point, and the grab angle
// takes up the difference; otherwise the first aim is the grab point itself.
float CrankHandle::AngleCorrection(const Ray& ray) const { return IsEdgeOn(ray) ? -TurnTo(EdgeOnAim(ray)) : 0; }

Vector3 CrankHandle::EdgeOnAim(const Ray& ray) const {
    const Vector3 centre = AxisPoint();
    // The sphere is slightly larger than the grip's circle, 2.1 for a radius of 2, so that a line
    // of sight at the rim still crosses it. The first crossing is the one on the viewer's side.
    return RaySphere(ray, centre, Vector3::Distance(centre, GrabPoint) + kEdgeOnRadiusSlack).entry;
}

Vector3 CrankHandle::GripPoint(const Ray& ray) const {
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!collider) return RotatorPosition();
    // A sphere gives its centre wherever it is touched; other colliders give the point hit.
    // Without a collider or a hit, the rotator's position stands in.
    if (const Ref<SphereCollider> sphere = collider.As<SphereCollider>()) {
        return GetTransform().TransformPoint(sphere->Center);
    }
    const std::optional<RaycastHit> hit = collider->Raycast(ray);
    return hit ? hit->Point : RotatorPosition();
}

void CrankHandle::SetGrabPoint(const Vector3& point) {
    GrabPoint = point;
    GrabPointLocal = GetTransform().InverseTransformPoint(point);
}

void CrankHandle::UpdateLock() {
    const bool unlocked = Rotator->CanInteract();
    if (!unlocked && IsHeld) CancelDrag();
    // Clip and sound belong to the change of state, so an unchanged lock ends here.
    if (unlocked == IsUnlocked) return;

    IsUnlocked = unlocked;
    LockClips::PlayAnimations(GetGameObject(), unlocked ? LockClips::kUnlock : LockClips::kLock);
    Audio::Play(unlocked ? kUnlockEvent : kLockEvent);
}

void CrankHandle::DragTo(const Vector3& screenPoint) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
    if (IsEdgeOn(ray)) return TurnToward(EdgeOnAim(ray));
    float distance = 0;
    // When the finger's line of sight misses the turning plane, there is nothing to aim at and the
    // crank is left as it is for this frame.
    if (!Plane(Rotator->WorldAxis(), GrabPoint).Raycast(ray, distance)) return;

    const Vector3 finger = ray.GetPoint(distance);
    // Close to the axis a tiny move would swing the angle widely, so the grip lets go there: with
    // a release radius of 0.4, a finger 0.3 from the axis ends the drag.
    if (Vector3::Distance(finger, AxisPoint()) < ReleaseRadius) return EndDrag();
    TurnToward(AimPoint(ray, finger));
}

// A finger inside the grip's circle could mean either of the two points of the circle on its line of sight. The one
// nearer in angle is taken, and blended toward the finger itself as the choice gets close, so that the crank never
// jumps from one to the other.
Vector3 CrankHandle::AimPoint(const Ray& ray, const Vector3& finger) {
    const Vector3 axis = Rotator->WorldAxis();
    const Vector3 centre = AxisPoint();
    // The double cross product is the view direction flattened into the turning plane and
    // reversed, so it points back toward the viewer. That is why the first crossing is the far one
    // and the second the near one.
    const Ray sight(finger, Vector3::Cross(Vector3::Cross(ray.direction, axis), axis));
    // A finger outside the grip's circle gets a larger circle through itself. It is then one of
    // the two crossings, and the aim does not fall back to the rim.
    const float radius = Mathf::Max(Vector3::Distance(finger, centre), Vector3::Distance(GrabPoint, centre));
    const auto [far, near] = RaySphere(sight, centre, radius);
    DebugLines = {{{centre, finger}, {finger, sight.GetPoint(kSightGizmoLength)}, {centre, far}, {centre, near}}};

    const float toFar = Vector3::Angle(far - centre, finger - centre);
    const float toNear = Vector3::Angle(near - centre, finger - centre);
    const bool isFirstAim = CandidateSide == Side::Undecided;
    CandidateSide = toFar < toNear ? Side::Far : Side::Near;
    const Vector3 chosen = CandidateSide == Side::Far ? far : near;

    const float spread = Vector3::Angle(far - centre, near - centre);
    // When both crossings coincide, the spread is zero and the blend below would divide by it.
    if (isFirstAim || spread == 0) return chosen;
    // With the far point 40 degrees from the finger and the near one 60, the spread is 100 and the
    // aim moves 0.8 of the way to the finger. At 50 and 50 it is the finger itself, whichever side
    // is chosen, so changing sides causes no jump.
    return Vector3::Lerp(chosen, finger, 2 * Mathf::Min(toFar, toNear) / spread);
}

// A grip on the axis has no arm whose circle could be followed, so the point under the finger is
// the aim itself, and no release radius applies.
void CrankHandle::DragOnAxis(const Vector3& screenPoint) {
    const Vector3 axis = Rotator->WorldAxis();
    const Vector3 centre = AxisPoint();
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);

    // Kept if the line of sight misses the plane; it stands for a turn of 0 from the grab angle.
    Vector3 aim = GrabPoint;
    if (IsEdgeOn(ray)) {
        aim = EdgeOnAim(ray);
    } else if (float distance = 0; Plane(axis, GrabPoint).Raycast(ray, distance)) {
        aim = ray.GetPoint(distance);
    }
    DebugDraw::DrawLine(centre, GrabPoint, Color::Green(), DebugDraw::kOneFrame);
    DebugDraw::DrawLine(centre, aim, Color::Red(), DebugDraw::kOneFrame);
    TurnToward(aim);
}

// Gives the signed turn from the grab point to the given point as seen from the centre, within
// -180 to 180 degrees. The angle itself has no sign; it comes from the tangent, which points the
// way the grip moves under a positive turn.
float CrankHandle::TurnTo(const Vector3& point) const {
    const Vector3 centre = AxisPoint();
    const Vector3 tangent = Vector3::Cross(Rotator->WorldAxis(), GrabPoint - centre).Normalized();
    return Vector3::Angle(GrabPoint - centre, point - centre) * Mathf::Sign(Vector3::Dot(point - centre, tangent));
}

// The wanted angle runs on over whole turns: from 350, an aim at 10 adds 20 and gives 370.
void CrankHandle::TurnToward(const Vector3& point) {
    TouchPointLocal = GetTransform().InverseTransformPoint(point);
    // Counted on from the finger's last angle and not from the rotator's, which a limit may hold more than half a
    // turn behind: from there the nearer way round would be the wrong one.
    WantedAngle += Mathf::DeltaAngle(WantedAngle, GrabAngle + TurnTo(point));
    // Limits do not feed back into WantedAngle. A finger 30 degrees past a hard limit has to come
    // back those 30 before the crank leaves it.
    ApplyAngle(WantedAngle);
}

void CrankHandle::ApplyAngle(float angle) {
    game::Rotator& rotator = *Rotator;
    if (rotator.Limited && rotator.SoftLimits) {
        if (angle < rotator.MinAngle) angle = rotator.MinAngle - Give(rotator.MinAngle - angle, rotator.SoftMargin);
        // With a margin of 10, a push of 10 past the limit gives 5 and one of 30 gives 7.5.
        if (angle > rotator.MaxAngle) angle = rotator.MaxAngle + Give(angle - rotator.MaxAngle, rotator.SoftMargin);
    } else if (rotator.Limited) {
        angle = Mathf::Clamp(angle, rotator.MinAngle, rotator.MaxAngle);
    }

    bool capped = false;
    // The cap works on the angle already limited, so a lagging rotator heads for a place it may
    // reach. At 90 degrees per second and a frame of 0.02 seconds, it moves at most 1.8. A
    // MaxSpeed of 0 means no cap.
    if (rotator.MaxSpeed > 0) {
        const float wanted = angle - rotator.Angle;
        const float allowed = rotator.MaxSpeed * Time::Delta();
        capped = Mathf::Abs(wanted) > allowed;
        if (capped) angle = rotator.Angle + Mathf::Sign(wanted) * allowed;
    }
    rotator.SetAngle(angle);
    // Catching up ends with the first step that the speed limit does not shorten, after that step
    // has been applied.
    if (IsCatchingUp && !capped) FinishCatchUp();
}

}  // namespace game
