/*
 * Computes clip planes from transforms on every update and hands them to materials as shader
 * vectors. One component uses a single plane through its own object. The other uses a pair built
 * from the main camera's view, so its band turns with the camera.
 */
#include "game/flow/effects/ClipPlanes.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/input/Camera.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/PlaneDrivers.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

void ClipPlaneFeeder::Describe(TypeBuilder<ClipPlaneFeeder>& type) {
    type.Base<Behaviour>();
    type.Field("Materials", &ClipPlaneFeeder::Materials);
}

void ClipPlaneFeeder::Update() {
    // The normal is the object's up direction reversed, so turning the object over swaps the side
    // that is cut.
    const Vector4 plane = ShaderPlane(-GetTransform().Up(), GetTransform().Position());
    for (const Ref<Material>& material : Materials) material->SetVector(ClipPlane1Property, plane);
}

void ViewSlabClipper::Describe(TypeBuilder<ViewSlabClipper>& type) {
    type.Base<Behaviour>();
    type.Field("Anchor", &ViewSlabClipper::Anchor);
    type.Field("Targets", &ViewSlabClipper::Targets);
    type.Field("OffsetA", &ViewSlabClipper::OffsetA);
    type.Field("OffsetB", &ViewSlabClipper::OffsetB);
    type.State("Plane", &ViewSlabClipper::Plane);
}

Vector3 ViewSlabClipper::BesideAnchor(const Vector3& offset) const {
    // Added in the parent's space, so the anchor's own rotation does not swing the offset round.
    const Vector3 point = Anchor->LocalPosition() + offset;
    return Anchor->Parent() ? Anchor->Parent()->TransformPoint(point) : point;
}

void ViewSlabClipper::Update() {
    const Vector3 view = Camera::Main()->GetTransform().Forward();
    // For a view along (0, 0, 1) this normal is (1, 0, 0) and the next one (-1, 0, 0): both level,
    // and facing each other across the band.
    const Vector4 first = ShaderPlane(Vector3::Cross(view, -Vector3::Up()), BesideAnchor(OffsetB));
    Plane = ShaderPlane(Vector3::Cross(view, Vector3::Up()), BesideAnchor(OffsetA));
    for (const Ref<MaterialInstance>& target : Targets) {
        target->get_Material()->SetVector(ClipPlane1Property, first);
        target->get_Material()->SetVector(ClipPlane2Property, Plane);
    }
}

}  // namespace game
