/*
 * Moves a creature by blending three vectors into a new Heading each frame: a slow turn, a push
 * from the sides of its area and a push from the other wanderers. Update steers first, then moves
 * and rotates along the new heading, and last records LastPosition, which the others read in
 * Separate. TurnClockwise links Avoid to Wander: a side that pushes also sets which way the curve
 * bends from the next frame on.
 */
#include "game/navigation/creatures/AmbientWanderer.h"

#include "engine/Scripting.h"
#include "game/navigation/creatures/WanderArea.h"

namespace game {

using namespace engine;

namespace {

/// How far past the end of a side a wanderer still feels it.
constexpr float kSideOverhang = 1;
/// A soft side's push starts to fade this far past its end, and is gone as far again.
constexpr float kSoftEdge = 0.2f;
/// The others are avoided where they will be after this distance.
constexpr float kLookAhead = 0.5f;
/// The share of a side's push that is felt however obliquely it is met.
constexpr float kGlancingPush = 0.1f;
constexpr float kSpeedSpread = 0.1f;

}  // namespace

void AmbientWanderer::Describe(TypeBuilder<AmbientWanderer>& type) {
    type.Base<Behaviour>();
    type.State("Heading", &AmbientWanderer::Heading);
    type.Field("Speed", &AmbientWanderer::Speed);
    type.Field("TurnRate", &AmbientWanderer::TurnRate);
    type.Field("TurnClockwise", &AmbientWanderer::TurnClockwise);
    type.Field("AvoidDistance", &AmbientWanderer::AvoidDistance);
    type.Field("SeparationRadius", &AmbientWanderer::SeparationRadius);
    type.Field("WanderWeight", &AmbientWanderer::WanderWeight);
    type.Field("AvoidWeight", &AmbientWanderer::AvoidWeight);
    type.Field("SeparationWeight", &AmbientWanderer::SeparationWeight);
    type.Field("Area", &AmbientWanderer::Area);
    type.State("LastPosition", &AmbientWanderer::LastPosition);
    type.Method("Steer", &AmbientWanderer::Steer);
}

void AmbientWanderer::Start() {
    if (const Ref<Transform> parent = GetTransform().Parent(); parent && !Area)
        Area = parent->GetComponentInParent<WanderArea>();
    Heading = GetTransform().Forward();
    Speed *= Random::Range(1 - kSpeedSpread, 1 + kSpeedSpread);
}

void AmbientWanderer::Update() {
    if (!Area->GetGameObject().IsActiveSelf()) return;
    Steer();
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + Heading * Speed * Time::Delta());
    // Atan2 of x over z is the angle from +z, so a heading of (1, 0, 0) gives a yaw of 90 degrees.
    transform.SetRotation(Quaternion::AngleAxis(Mathf::Atan2(Heading.x, Heading.z) * Mathf::kRad2Deg, Vector3::Up()));
    LastPosition = transform.Position();
}

void AmbientWanderer::Steer() {
    // In this order: Avoid may reverse the turn that Wander takes.
    Vector3 steering = WanderWeight * Wander();
    steering += AvoidWeight * Avoid();
    steering += SeparationWeight * Separate();
    // Just the direction of the sum survives, so a strong push turns the wanderer faster but does
    // not speed it up.
    Heading = steering.WithY(0).Normalized();
}

Vector3 AmbientWanderer::Wander() const {
    return Quaternion::AngleAxis(TurnRate * Time::Delta(), TurnClockwise ? Vector3::Up() : Vector3::Down()) * Heading;
}

Vector3 AmbientWanderer::Avoid() {
    Vector3 push;
    for (const Ref<WanderAreaPlane>& side : Area->get_Planes()) push += AvoidSide(*side);
    return push;
}

Vector3 AmbientWanderer::AvoidSide(const WanderAreaPlane& side) {
    const Plane& plane = side.get_Plane();
    const Ray ahead(GetTransform().Position(), GetTransform().Forward());
    const float distance = plane.GetDistanceToPoint(ahead.origin);
    // On the plane or behind it there is no push, which also keeps the division below away from
    // zero.
    if (distance <= 0) return {};

    const float headOn = Mathf::Clamp01(-Vector3::Dot(plane.normal, ahead.direction));
    // Grows steeply as the side comes near. With an AvoidDistance of 2, met head on, it is 0 at a
    // distance of 2, 1 at 1 and 3 at 0.5; moving along the side leaves a tenth of that.
    float weight = (AvoidDistance / distance - 1) * (kGlancingPush + (1 - kGlancingPush) * headOn);
    float hitDistance = 0;
    if (weight <= 0 || !plane.Raycast(ahead, hitDistance)) return {};

    const auto offCentre = [&side](Vector3 point) {
        return Mathf::Abs(side.GetTransform().InverseTransformPoint(point).x);
    };
    const float halfWidth = side.Size.x / 2;
    // Tests the point of the plane nearest to the wanderer. For a Size.x of 4 it may lie up to 3
    // from the centre, in the side's local x.
    if (offCentre(ahead.origin - distance * plane.normal) > halfWidth + kSideOverhang) return {};
    // The fade goes by where the ray hits, not by the nearest point. With a half width of 2 the
    // push is whole up to 2.2, half at 2.3 and gone at 2.4.
    if (side.SoftEdges)
        weight *= 1 - Mathf::Clamp01((offCentre(ahead.GetPoint(hitDistance)) - (halfWidth + kSoftEdge)) / kSoftEdge);

    // A normal of (0, 0, -1) met by a direction of (0.7, 0, 0.7) gives a y of -0.7, so the curve
    // bends clockwise, toward +x and away from the side.
    TurnClockwise = Vector3::Cross(plane.normal, ahead.direction).y < 0;
    return weight * plane.normal;
}

Vector3 AmbientWanderer::Separate() const {
    Vector3 push;
    for (const Ref<AmbientWanderer>& other : Area->get_Wanderers()) {
        if (other == this || Vector3::Dot(other->LastPosition - LastPosition, Heading) < 0) continue;
        const Vector3 gap = (other->LastPosition + kLookAhead * other->Heading - LastPosition).WithY(0);
        // The push is the gap times its closeness, so it fades at both ends: with a radius of 0.5
        // it is 0.125 at a gap of 0.25, and nothing at 0 or from 0.5 on.
        push -= Mathf::Max(1 - gap.Magnitude() / SeparationRadius, 0.0f) * gap;
    }
    return push;
}

}  // namespace game
