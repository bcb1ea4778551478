// Where a walker is, and which way it faces, along a step.
#include <algorithm>

#include "engine/math/Plane.h"
#include "game/navigation/NavGeometry.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/Walker.h"

namespace game {

using namespace engine;

namespace {

/// A plane whose normal has a larger cosine with the view is seen edge-on or from behind.
constexpr float kEdgeOnCosine = -0.02f;
constexpr float kInFrontCosine = 0.25f;
constexpr Vector3 kBelowLinkedObject{0, 0.5f, 0};

/// The level part of a direction. One that has none, as on a ladder, looks at the surface going up and away from it
/// going down.
Vector3 FlattenOnBrush(const NavBrushComponent& brush, const Vector3& direction) {
    const Vector3 up = brush.GetTransform().Up();
    const float rise = Vector3::Dot(direction, up);
    const Vector3 level = (direction - up * rise).Normalized();
    if (level != Vector3::Zero()) return level;
    return rise > 0 ? -brush.WorldUp() : brush.WorldUp();
}

Quaternion LookAlongBrush(const NavBrushComponent& brush, const Vector3& direction) {
    return Quaternion::LookRotation(FlattenOnBrush(brush, direction), brush.GetTransform().Up());
}

Quaternion ExitRotation(const NavBrushComponent& brush, const NavConnectionPoint& point) {
    return LookAlongBrush(brush, PositionOf(point) - PositionOf(brush));
}

Quaternion EntryRotation(const NavBrushComponent& brush, const NavConnectionPoint& point) {
    return LookAlongBrush(brush, PositionOf(brush) - PositionOf(point));
}

}  // namespace

Quaternion Walker::GetStepRotation(float progress) {
    if (!EntryPoint) return GetTransform().Rotation();  // a brush without points has no way to face

    const Quaternion arriving = EntryRotation(*NextBrush, *EntryPoint);
    if (!ExitPoint) return arriving;
    if (!get_IsStepConnected()) progress = Mathf::Round(progress);
    return Quaternion::Lerp(ExitRotation(*CurrentBrush, *ExitPoint), arriving, progress);
}

Vector3 Walker::GetStepPosition(float progress) {
    Vector3 start = AtLinkedDepth(CurrentBrush->get_Position(), CurrentBrush);
    if (!ExitPoint) return start;
    Vector3 end = AtLinkedDepth(NextBrush->get_Position(), NextBrush);

    // While the two brushes are apart, each half of the step stays on its own brush.
    const bool isConnected = get_IsStepConnected();
    const bool isFirstHalf = progress < 0.5f;
    Vector3 joint = isConnected ? (PositionOf(*ExitPoint) + PositionOf(*EntryPoint)) * 0.5f
                                : PositionOf(isFirstHalf ? *ExitPoint : *EntryPoint);
    joint = AtLinkedDepth(joint, CurrentBrush);
    if (isConnected) joint = AtLinkedDepth(joint, NextBrush);

    const Vector3 position =
        isFirstHalf ? Vector3::Lerp(start, joint, 2 * progress) : Vector3::Lerp(joint, end, 2 * progress - 1);
    if (!isConnected) start = end = StepProgress < 0.5f ? start : end;
    return ViewCorrectedPosition(position, start, end, get_Up());
}

Vector3 Walker::ViewCorrectedPosition(Vector3 point, Vector3 a, Vector3 b, Vector3 normal) {
    const Vector3 view = ViewDirection();
    if (Vector3::Dot(view, normal) > kEdgeOnCosine) return point;

    const Ray towardsCamera(point, -view);
    float toA = 0;
    float toB = 0;
    Plane(normal, a).Raycast(towardsCamera, toA);
    Plane(normal, b).Raycast(towardsCamera, toB);
    return point - view * std::max(toA, toB);
}

Vector3 Walker::MatchViewDepth(Vector3 point, Vector3 reference) {
    const Vector3 view = ViewDirection();
    return point + view * (Vector3::Dot(view, reference - kBelowLinkedObject) - Vector3::Dot(view, point));
}

bool Walker::UsesLinkedObject(Ref<NavBrushComponent> brush) {
    const auto linked = brush->LinkedObject;
    if (!linked) return false;
    if (brush->LinkedIsBrush) return AreConnected(brush, linked->GetComponent<NavBrushComponent>());
    return Vector3::Dot(brush->WorldUp(), linked->GetTransform().Position() - PositionOf(*brush)) >= 0;
}

Vector3 Walker::AtLinkedDepth(Vector3 point, Ref<NavBrushComponent> brush) {
    return UsesLinkedObject(brush) ? MatchViewDepth(point, brush->LinkedObject->GetTransform().Position()) : point;
}

Vector3 Walker::GetFacingDirection(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) const {
    if (const NavConnection* link = to->GetConnectionTo(from)) {
        return FlattenOnBrush(*to, PositionOf(*link->GetFarEnd(from)) - PositionOf(*to));
    }
    if (from == to) return GetTransform().Forward();
    return FlattenOnBrush(*to, PositionOf(*from) - PositionOf(*to));
}

Quaternion Walker::GetFacingRotation(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) const {
    return Quaternion::LookRotation(GetFacingDirection(from, to), to->GetTransform().Up());
}

bool Walker::IsCloseInFront(const Walker& other, float rangeSquared) const {
    const Vector3 toOther = PositionOf(other) - PositionOf(*this);
    return toOther.SqrMagnitude() < rangeSquared &&
           Vector3::Dot(toOther.Normalized(), GetTransform().Forward()) > kInFrontCosine;
}

Quaternion Walker::HeadRotation(Vector3 look, Vector3 up) {
    return Quaternion::LookRotation(look, up) * Quaternion::AngleAxis(-90, Vector3::Forward());
}

void Walker::Face(Vector3 direction) {
    Facing = direction.Normalized();
    GetTransform().SetRotation(Quaternion::LookRotation(Facing, get_Up()));
}

void Walker::FaceOutOfPortal(const NavBrushComponent& brush) {
    const auto& points = brush.get_Points();
    const auto wayOut = std::ranges::find_if(points, [](const auto& point) { return point && !point->Partner; });
    if (wayOut != points.end()) Face(PositionOf(**wayOut) - PositionOf(brush));
}

void Walker::PlaceOnCurrentBrush() { GetTransform().SetPosition(PositionOf(*CurrentBrush)); }

void Walker::PlaceAtLinkedDepth() {
    GetTransform().SetPosition(AtLinkedDepth(PositionOf(*CurrentBrush), CurrentBrush));
}

/// On the current brush, unless the next one joins it only on screen and from nearer the camera: the body then has to
/// be drawn in front of that one too.
Vector3 Walker::GetKind1StepPosition() {
    constexpr float kSameDepthSquared = 0.1f;
    constexpr float kTouchingSquared = 0.2f;

    const Vector3 here = PositionOf(*CurrentBrush);
    const Vector3 corrected = ViewCorrectedPosition(here, here, PositionOf(*NextBrush), get_Up());
    const Vector3 shift = corrected - here;
    if (shift.SqrMagnitude() <= kSameDepthSquared) return corrected;

    const auto exit = CurrentBrush->GetPointTowards(NextBrush);
    const auto entry = NextBrush->GetPointTowards(CurrentBrush);
    const bool areApart = exit && entry && (PositionOf(*exit) - PositionOf(*entry)).SqrMagnitude() > kTouchingSquared;
    return areApart ? corrected + shift.Normalized() : here;
}

/// On the ladder, brought forward to the floor that it leads down to when that is nearer the camera.
Vector3 Walker::GetLadderFootPosition() const {
    const Vector3 here = PositionOf(*CurrentBrush);
    const Vector3 gap = PositionOf(*EntryPoint) - PositionOf(*ExitPoint);
    const Vector3 view = ViewDirection();
    return Vector3::Dot(gap, view) < 0 ? here + Vector3::Project(gap, view) : here;
}

}  // namespace game
