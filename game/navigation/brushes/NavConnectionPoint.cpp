/*
 * Ties a connection point to the brush directly above it and searches the links that the solver
 * puts into its list. `Init` has to run before anything that reads `Brush`. The drawing code shows
 * the point's type and the state of its links.
 */
#include "game/navigation/brushes/NavConnectionPoint.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

namespace {

constexpr float kDrawnReach = 0.8f;
constexpr std::size_t kUsualLinkLimit = 4;

}  // namespace

void NavConnectionPoint::Describe(TypeBuilder<NavConnectionPoint>& type) {
    type.Base<Behaviour>();
    type.Field("Partner", &NavConnectionPoint::Partner);
    type.Field("Type", &NavConnectionPoint::Type);
    type.State("ProjectedPosition", &NavConnectionPoint::ProjectedPosition);
    type.State("ProjectedDirection", &NavConnectionPoint::ProjectedDirection);
    type.Field("DepthRule", &NavConnectionPoint::DepthRule);
    type.Field("DepthRuleMode", &NavConnectionPoint::DepthRuleMode);
    type.State("Connections", &NavConnectionPoint::Connections);
    type.State("Brush", &NavConnectionPoint::Brush);
    type.Property("WorldPosition", &NavConnectionPoint::get_WorldPosition);
    type.Method("Init", &NavConnectionPoint::Init);
}

void NavConnectionPoint::Link(Ref<NavConnectionPoint> a, Ref<NavConnectionPoint> b, bool link) {
    if (!link) return;
    // `a` is used without a test, so it must exist once `link` is set. A null `b` clears the
    // partner of `a` and touches nothing else.
    a->Partner = b;
    if (b) b->Partner = a;
}

void NavConnectionPoint::Init() {
    const Ref<Transform> parent = GetTransform().Parent();
    // Stays null when the direct parent is no brush; the owning brush then drops the point from
    // its list, and the solver logs it.
    Brush = parent ? parent->GetComponent<NavBrushComponent>() : nullptr;
    Connections.reserve(kUsualLinkLimit);  // so that relinking does not allocate
}

Vector3 NavConnectionPoint::get_WorldPosition() const {
    // Needs a parent. A point at local (0.5, 0, 0) is drawn at (0.4, 0, 0), in the parent's space.
    return GetTransform().Parent()->TransformPoint(GetTransform().LocalPosition() * kDrawnReach);
}

// Two partners share two links, one made from each side; this returns whichever comes first in the
// list.
NavConnection* NavConnectionPoint::FindConnectionTo(Ref<NavConnectionPoint> point) const {
    for (const auto& link : Connections) {
        if (PointAcross(*link) == point) return link.get();
    }
    return nullptr;
}

Ref<NavBrushComponent> NavConnectionPoint::BrushAcross(const NavConnection& link) const {
    const Ref<NavConnectionPoint> other = PointAcross(link);
    return other ? other->Brush : nullptr;
}

void NavConnectionPoint::OnDrawGizmos() {
    if (!Brush) return;
    const Vector3 position = GetTransform().Position();
    const Vector3 inward = (Brush->GetTransform().Position() - position).Normalized();
    Gizmos::SetColor(Brush->GizmoColor(Type));
    Gizmos::DrawCube(position + inward * 0.05f, Vector3::One() * 0.1f);
    if (Connections.empty()) return;

    // Yellow remains when no link can be walked and none is cut. Later links override earlier
    // ones: a cut walkway turns green and then red, and a usable one after it turns the cube green
    // again.
    Color color = Color::Yellow();
    for (const auto& link : Connections) {
        if (link->Allows(LinkFlags::Walk)) color = Color::Green();
        if (!link->Allows(LinkFlags::Usable)) color = Color::Red();
    }
    Gizmos::SetColor(color);
    Gizmos::DrawCube(position, Vector3::One() * 0.11f);
}

}  // namespace game
