/*
 * Keeps a brush's points and their projection into level space up to date, and answers questions
 * about the links those points hold. `Init` gathers the points; from then on `UpdateProjection`
 * refreshes their level positions, directions and depth rules together with the brush's screen
 * rectangle, which is what the solver reads when it pairs brushes. The links themselves are made
 * and dropped by the solver, so the lookups here reflect its last run. The rest draws the brush in
 * the editor.
 */
#include "game/navigation/brushes/NavBrushComponent.h"

#include <array>

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/RectUtil.h"
#include "game/navigation/connectors/PathConnector.h"
#include "game/navigation/walkers/Walker.h"

namespace game {

using namespace engine;

namespace {

// Widens each rectangle past its outermost points, so that brushes whose points meet only roughly
// still overlap in the solver's first test.
constexpr float kRectMargin = 0.2f;
constexpr float kStairsSurfaceLift = 0.1f;
constexpr float kFrontEdgeLead = 0.1f;  ///< a point this much nearer than its brush's centre is on a front edge

constexpr float kFaint = 0.3f;
constexpr std::array<Color, 6> TypeColors{Color::Blue(),    Color::Yellow(),         Color::Cyan(),
                                          Color::Magenta(), Color{0.9f, 0.3f, 0.2f}, Color{0.3f, 0.2f, 0.4f}};

void DrawLevelRect(const Rect& rect, const Color& color) {
    const std::array<Vector2, 4> corners{
        rect.Min(), {rect.XMax(), rect.YMin()}, rect.Max(), {rect.XMin(), rect.YMax()}};
    Gizmos::SetColor(color);
    // Starting from the last corner closes the outline: the first line drawn runs from the last
    // corner to the first.
    Vector2 previous = corners.back();
    for (const Vector2 corner : corners) {
        Gizmos::DrawLine(LevelController::LevelToWorld(Vector3::From(previous)),
                         LevelController::LevelToWorld(Vector3::From(corner)));
        previous = corner;
    }
}

}  // namespace

void NavBrushComponent::Describe(TypeBuilder<NavBrushComponent>& type) {
    type.Base<Behaviour>();
    type.Field("DefaultPointType", &NavBrushComponent::DefaultPointType);
    type.Field("Kind", &NavBrushComponent::Kind);
    type.Field("Up", &NavBrushComponent::Up);
    type.Field("LinkedObject", &NavBrushComponent::LinkedObject);
    type.Field("LinkedIsBrush", &NavBrushComponent::LinkedIsBrush);
    type.Field("Open", &NavBrushComponent::Open);
    type.Field("PickFromBehind", &NavBrushComponent::PickFromBehind);
    type.Field("Anchor", &NavBrushComponent::Anchor);
    type.Field("UseAnchor", &NavBrushComponent::UseAnchor);
    type.Field("GroupId", &NavBrushComponent::GroupId);
    type.Field("IsStatic", &NavBrushComponent::IsStatic);
    type.Field("Blocked", &NavBrushComponent::Blocked);
    type.State("ScreenRect", &NavBrushComponent::ScreenRect);
    type.State("ProjectedPosition", &NavBrushComponent::ProjectedPosition);
    type.State("Reachable", &NavBrushComponent::Reachable);
    type.State("Points", &NavBrushComponent::Points);
    type.State("LastPosition", &NavBrushComponent::LastPosition);
    type.State("LastRotation", &NavBrushComponent::LastRotation);
    type.Property("Position", &NavBrushComponent::get_Position);
    type.Property("SurfacePoint", &NavBrushComponent::GetSurfacePoint);
    type.Property("HasPartneredPoint", &NavBrushComponent::HasPartneredPoint);
    type.Method("Init", &NavBrushComponent::Init);
    type.Method("EnsureReady", &NavBrushComponent::EnsureReady);
    type.Method("ApplyDefaultPointType", &NavBrushComponent::ApplyDefaultPointType);
    type.Method("UpdateProjection", &NavBrushComponent::UpdateProjection);
    type.Method("SetKind4", &NavBrushComponent::SetKind4);
    type.Method("OnDrawGizmosSelected", &NavBrushComponent::OnDrawGizmosSelected);
}

Vector3 NavBrushComponent::get_Position() const { return UseAnchor ? AnchorPosition() : GetTransform().Position(); }

Vector3 NavBrushComponent::GetSurfacePoint() const {
    return Kind == BrushKind::Stairs ? AnchorPosition() + WorldUp() * kStairsSurfaceLift : AnchorPosition();
}

// Walkers are placed before the brushes have started, when the anchor may still be unset.
Vector3 NavBrushComponent::AnchorPosition() const { return Anchor ? Anchor->Position() : GetTransform().Position(); }

// The order matters: points are gathered, filtered and given a type before the projection, which
// builds the rectangle from them. The solver calls this for each brush it finds, before it
// projects and sorts them.
void NavBrushComponent::Init() {
    initialized_ = true;
    Points = GetComponentsInChildren<NavConnectionPoint>();
    // Each point has to look up its parent brush before the filter below can compare it.
    for (const auto& point : Points) point->Init();
    // A point is its parent's: one under no brush the solver reports, and one under a nested brush is that brush's.
    std::erase_if(Points, [this](const auto& point) { return point->Brush != this; });
    ApplyDefaultPointType();
    // The solver compares dot products of this normal with fixed limits, which have their meaning
    // only at unit length.
    Up.Normalize();
    UpdateProjection();
}

void NavBrushComponent::EnsureReady() {
    if (!initialized_) LevelController::get_NavManager()->EnsureBuilt();
    // Set only when empty, so an anchor that was assigned by hand is kept.
    if (!Anchor) Anchor = GetTransform();
}

void NavBrushComponent::ApplyDefaultPointType() {
    if (DefaultPointType == PointType::kUnset) return;
    for (const auto& point : Points) {
        // A type that was set on the point itself wins. Once filled in, the type is no longer
        // negative, so a later call with another default leaves it alone.
        if (point->Type < 0) point->Type = DefaultPointType;
    }
}

void NavBrushComponent::UpdateProjection() {
    const Vector3 position = GetTransform().Position();
    const Quaternion rotation = GetTransform().Rotation();
    // Only the brush's own transform is compared, so the points are taken to be fixed relative to
    // it: moving just a child point does not refresh the projection.
    if (position == LastPosition && rotation == LastRotation) return;
    ScreenRect = ComputeScreenRect(position);
    ProjectedPosition = LevelController::WorldToLevel(position);
    LastPosition = position;
    LastRotation = rotation;
}

// `position` supplies the centre only; the points are projected from where their transforms stand
// now. Their projected positions, directions and depth rules are overwritten on the way, so this
// is more than a query.
Rect NavBrushComponent::ComputeScreenRect(const Vector3& position) {
    const Vector3 centre = LevelController::WorldToLevel(position);
    for (const auto& point : Points) ProjectPoint(*point, centre);

    // Without points the rectangle starts as the centre alone; otherwise it starts at the first
    // point and grows to take in the rest.
    Vector2 low = Points.empty() ? centre.XY() : Points.front()->ProjectedPosition.XY();
    Vector2 high = low;
    for (const auto& point : Points) {
        low = Vector2::Min(low, point->ProjectedPosition.XY());
        high = Vector2::Max(high, point->ProjectedPosition.XY());
    }
    Rect rect = RectUtil::Grown(Rect::MinMaxRect(low.x, low.y, high.x, high.y), kRectMargin);
    // Keeps a brush that is seen nearly edge-on wide enough to hit. The widened rectangle is
    // centred on the brush: a centre at x = 4 gives 3.25 to 4.75. The height has no such minimum.
    if (rect.width < MinRectWidth) {
        rect.x = centre.x - MinRectWidth / 2;
        rect.width = MinRectWidth;
    }
    return rect;
}

void NavBrushComponent::ProjectPoint(NavConnectionPoint& point, const Vector3& centre) const {
    const Vector3 projected = LevelController::WorldToLevel(point.GetTransform().Position());
    point.ProjectedPosition = projected;
    // Points outward from the centre, so two flat neighbours that meet edge to edge have nearly
    // opposite directions. `CanConnect` relies on that.
    point.ProjectedDirection = (projected.XY() - centre.XY()).Normalized();
    if (point.DepthRuleMode == DepthRuleMode::Always) {
        point.DepthRule = true;
    } else if (point.DepthRuleMode == DepthRuleMode::Automatic) {
        // A smaller z is nearer to the viewer. With the centre at z = 5, a point at 4.8 leads by
        // 0.2 and gets the rule, while one at 4.95 does not.
        point.DepthRule = Kind != BrushKind::Stairs && centre.z - projected.z > kFrontEdgeLead;
    }
}

bool NavBrushComponent::HasPartneredPoint() const {
    for (const auto& point : Points) {
        if (point->Partner) return true;
    }
    return false;
}

NavConnection* NavBrushComponent::GetConnectionTo(Ref<NavBrushComponent> brush) const { return FindExit(brush).link; }

Ref<NavConnectionPoint> NavBrushComponent::GetPointTowards(Ref<NavBrushComponent> brush) const {
    return FindExit(brush).point;
}

// Takes the first match in point order, so where several links lead to the same brush the earlier
// point decides. Both public lookups go through here, so the point and the link they report belong
// together.
NavBrushComponent::Exit NavBrushComponent::FindExit(Ref<NavBrushComponent> towards) const {
    // A link whose far end was destroyed leads to a null brush, so a null argument would match it
    // without this test.
    if (!towards) return {};
    for (const auto& point : Points) {
        for (const auto& link : point->Connections) {
            // The pointer is borrowed from the point's list. A relink may reuse the record for
            // other ends, so it should not be kept beyond that.
            if (point->BrushAcross(*link) == towards) return {point, link.get()};
        }
    }
    return {};
}

Ref<PathConnector> NavBrushComponent::GetParentConnector() const {
    // Only the direct parent counts; a connector higher up is not found, and a brush at the root
    // has none.
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetComponent<PathConnector>() : nullptr;
}

Color NavBrushComponent::GizmoColor(int pointType) const {
    // Types are open-ended, so a number outside the palette falls back to grey: with six colours,
    // type 6 is the first to do so.
    const Color color = pointType >= 0 && pointType < Count(TypeColors) ? At(TypeColors, pointType) : Color::Gray();
    return color.WithAlpha(GetGameObject().IsActiveSelf() ? 1 : kFaint);
}

void NavBrushComponent::OnDrawGizmos() {
    const Vector3 position = GetTransform().Position();
    Gizmos::SetColor(Blocked ? Color::Gray().WithAlpha(kFaint) : GizmoColor(DefaultPointType));
    Gizmos::DrawSphere(position, IsStatic ? 0.1f : 0.2f);
    for (const auto& point : Points) Gizmos::DrawLine(position, point->GetTransform().Position());
    // Drawn over the first sphere at the same centre; on a brush that is not static it is half
    // that sphere's radius.
    if (Reachable) {
        Gizmos::SetColor(Color::Green());
        Gizmos::DrawSphere(position, 0.1f);
    }
    if (LinkedObject) DrawLinkedObject();
}

// The sphere stands where a walker on this brush is really put.
void NavBrushComponent::DrawLinkedObject() const {
    const Vector3 position = GetTransform().Position();
    const Vector3 linked = LinkedObject->GetTransform().Position();
    Gizmos::SetColor(Color::Gray());
    Gizmos::DrawLine(position, linked);

    const Vector3 feet = Walker::MatchViewDepth(position, linked);
    Gizmos::SetColor(Color::Yellow().WithAlpha(kFaint));
    Gizmos::DrawLine(position, feet);
    Gizmos::DrawSphere(feet + Vector3::Up() * 0.5f, 0.5f);
}

void NavBrushComponent::OnDrawGizmosSelected() {
    // Both rectangles are in level space and need the level controller to be turned into world
    // lines, so they are left out when there is none.
    if (LevelController::get_Instance()) {
        const float pickRadius = LevelController::get_NavManager()->PickRadius;
        // `PickBrush` grows the rectangles in the same way by the radius it is given, so the
        // yellow outline shows the reach of a pick with this radius.
        if (pickRadius != 0) DrawLevelRect(RectUtil::Grown(ScreenRect, pickRadius), Color::Yellow());
        DrawLevelRect(ScreenRect, Color::White());
    }
    const Transform& transform = GetTransform();
    Gizmos::SetColor(Color::Green());
    Gizmos::DrawRay(transform.Position(), transform.Up());
    // The second ray appears only when `Up` makes the walkable normal differ from the transform's
    // own up axis.
    if (WorldUp() != transform.Up()) {
        Gizmos::SetColor(Color::Gray());
        Gizmos::DrawRay(transform.Position(), WorldUp());
    }
}

}  // namespace game
