/*
 * Tests whether the straight line between two brush centres passes through a blocker's rectangle,
 * and draws and describes the barriers that the solver consults while it pairs brushes.
 */
#include "game/navigation/brushes/NavBarriers.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

namespace {

constexpr float kOnPlane = 0.01f;  ///< a brush this close to the blocker's plane is on neither side

}  // namespace

void NavBlocker::Describe(TypeBuilder<NavBlocker>& type) {
    type.Base<Behaviour>();
    type.Field("Width", &NavBlocker::Width);
    type.Field("Height", &NavBlocker::Height);
}

bool NavBlocker::BlocksSegment(const NavBrushComponent& brushA, const NavBrushComponent& brushB) const {
    const Vector3 a = GetTransform().InverseTransformPoint(brushA.GetTransform().Position());
    const Vector3 b = GetTransform().InverseTransformPoint(brushB.GetTransform().Position());
    // The signs must differ for the line to cross the plane at all, which also keeps the divisor
    // below from being zero.
    if (Mathf::Sign(a.z) == Mathf::Sign(b.z) || Mathf::Abs(a.z) < kOnPlane || Mathf::Abs(b.z) < kOnPlane) return false;
    // The point on the line where local z is 0: with a.z = 2 and b.z = -2 the factor is -0.5,
    // which gives the midpoint.
    const Vector3 crossing = a - (b - a) * (a.z / (b.z - a.z));
    return Mathf::Abs(crossing.x) < Width / 2 && Mathf::Abs(crossing.y) < Height / 2;
}

void NavBlocker::Start() {
    // `BlocksSegment` compares in local units, so a scale would change the size of the blocked
    // area.
    if (GetTransform().LocalScale() != Vector3::One()) {
        Log::Error("A navigation blocker must not be scaled: set its Width and Height instead", this);
    }
}

void NavBlocker::OnDrawGizmos() {
    Gizmos::SetMatrix(GetTransform().LocalToWorldMatrix());
    Gizmos::SetColor(Color::Red());
    Gizmos::DrawWireCube(Vector3::Zero(), {Width, Height, 0});
}

void NavGroup::Describe(TypeBuilder<NavGroup>& type) {
    type.Base<Behaviour>();
    type.Field("Id", &NavGroup::Id);
}

}  // namespace game
