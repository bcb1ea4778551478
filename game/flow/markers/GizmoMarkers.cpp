/*
 * Draws simple shapes, lines and icons at the positions of the objects that carry these
 * components. The drawing colour is shared state in Gizmos, so each shape is preceded by the
 * SetColor it needs. The two box components and the switch component all draw through DrawBox; the
 * switch component also measures its collider first and keeps the result in its Size field.
 */
#include "game/flow/markers/GizmoMarkers.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/physics/Collider.h"
#include "game/flow/triggers/PressureSwitch.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

namespace {

constexpr float kIconHeight = 0.75f;
constexpr float kLargeBoxSize = 3;

// Leaves `fill` as the current colour, so whatever is drawn afterwards has to set its own.
void DrawBox(const Vector3& center, const Vector3& size, Color outline, Color fill) {
    Gizmos::SetColor(outline);
    Gizmos::DrawWireCube(center, size);
    Gizmos::SetColor(fill);
    Gizmos::DrawCube(center, size);
}

}  // namespace

void IconMarker::Describe(TypeBuilder<IconMarker>& type) {
    type.Base<Behaviour>();
    type.Field("IconSource", &IconMarker::IconSource);
}

void IconMarker::OnDrawGizmos() {
    // The badge takes its name from the source, so without one there is nothing to draw.
    if (!IconSource) return;
    Gizmos::SetColor(Color::Red());
    // The icon is chosen by the source object's name, so renaming that object changes which icon
    // is asked for.
    Gizmos::DrawIcon(GetTransform().Position() + Vector3::Up() * kIconHeight, IconSource->GetName());
}

void BoxGizmo::Describe(TypeBuilder<BoxGizmo>& type) {
    type.Base<Behaviour>();
    type.Field("Outline", &BoxGizmo::Outline);
    type.Field("Fill", &BoxGizmo::Fill);
}

void BoxGizmo::OnDrawGizmos() { DrawBox(GetTransform().Position(), Vector3::One(), Outline, Fill); }

void SphereGizmo::Describe(TypeBuilder<SphereGizmo>& type) { type.Base<Behaviour>(); }

void SphereGizmo::OnDrawGizmos() {
    Gizmos::SetColor(Color::Red());
    Gizmos::DrawSphere(GetTransform().Position(), 0.5f);
}

void LargeBoxGizmo::Describe(TypeBuilder<LargeBoxGizmo>& type) {
    type.Base<Behaviour>();
    type.Field("Visible", &LargeBoxGizmo::Visible);
    type.Field("Outline", &LargeBoxGizmo::Outline);
    type.Field("Fill", &LargeBoxGizmo::Fill);
}

void LargeBoxGizmo::OnDrawGizmos() {
    if (Visible) DrawBox(GetTransform().Position(), Vector3::One() * kLargeBoxSize, Outline, Fill);
}

void SwitchBoundsGizmo::Describe(TypeBuilder<SwitchBoundsGizmo>& type) {
    type.Base<Behaviour>();
    type.Field("Outline", &SwitchBoundsGizmo::Outline);
    type.Field("Fill", &SwitchBoundsGizmo::Fill);
    type.Field("Size", &SwitchBoundsGizmo::Size);
}

void SwitchBoundsGizmo::OnDrawGizmos() {
    // With a collider present this overwrites Size on each draw. A value set by an author, or the
    // default of (1, 1, 1), counts only on an object without one.
    if (const Ref<Collider> collider = GetComponent<Collider>()) Size = collider->WorldBounds().size;
    // The switch is tested before its brush is read. If either is absent just the line is left
    // out, and the box below is still drawn.
    if (const auto pressureSwitch = GetComponent<PressureSwitch>(); pressureSwitch && pressureSwitch->Brush) {
        Gizmos::SetColor(Outline);
        Gizmos::DrawLine(GetTransform().Position(), pressureSwitch->Brush->get_Position());
    }
    DrawBox(GetTransform().Position(), Size, Outline, Fill);
}

void UpRayGizmo::Describe(TypeBuilder<UpRayGizmo>& type) { type.Base<Behaviour>(); }

void UpRayGizmo::OnDrawGizmos() {
    Gizmos::SetColor(Color::Red());
    // This is the object's own up direction, which tilts with it, whereas IconMarker offsets its
    // badge along the fixed Vector3::Up().
    Gizmos::DrawRay(GetTransform().Position(), GetTransform().Up());
}

}  // namespace game
