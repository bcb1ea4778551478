/*
 * Lays six planes along the main camera's line of sight on every update and writes them to two
 * sets of materials. `Start` borrows the markers from `Source`; `Update` then reads the camera,
 * lays all the planes, switches off those that do not apply and writes set A before set B. That
 * order matters, because the step for set B changes the plane fields themselves.
 */
#include "game/presentation/views/CameraRelativeFacing.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/input/Camera.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/PlaneDrivers.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

/// Too far away to cut anything.
constexpr Vector4 kPlaneOff{-1, 0, 0, -1000};

// Where the six planes go. The third is where the drivers that cut at two planes put their first, so the first
// takes the slot that the third leaves.
constexpr std::string_view kPlane1Property = ClipPlane3Property;
constexpr std::string_view kPlane2Property = ClipPlane2Property;
constexpr std::string_view kPlane3Property = ClipPlane1Property;
constexpr std::string_view kPlane4Property = ClipPlane4Property;
constexpr std::string_view kPlane5Property = ClipPlane5Property;
constexpr std::string_view kPlane6Property = ClipPlane6Property;

}  // namespace

void ClipPlaneMarkers::Describe(TypeBuilder<ClipPlaneMarkers>& type) {
    type.Base<Behaviour>();
    type.Field("Marker1", &ClipPlaneMarkers::Marker1);
    type.Field("Marker2", &ClipPlaneMarkers::Marker2);
    type.Field("Marker3", &ClipPlaneMarkers::Marker3);
    type.Field("Marker4", &ClipPlaneMarkers::Marker4);
    type.Field("Marker5", &ClipPlaneMarkers::Marker5);
    type.Field("Marker6", &ClipPlaneMarkers::Marker6);
    type.Field("Reference", &ClipPlaneMarkers::Reference);
}

void CameraRelativeFacing::Describe(TypeBuilder<CameraRelativeFacing>& type) {
    type.Base<ClipPlaneMarkers>();
    type.Field("MaterialsA", &CameraRelativeFacing::MaterialsA);
    type.Field("MaterialsB", &CameraRelativeFacing::MaterialsB);
    type.Field("Source", &CameraRelativeFacing::Source);
    type.State("CameraForward", &CameraRelativeFacing::CameraForward);
    type.State("Plane1", &CameraRelativeFacing::Plane1);
    type.State("Plane2", &CameraRelativeFacing::Plane2);
    type.State("Plane3", &CameraRelativeFacing::Plane3);
    type.State("Plane4", &CameraRelativeFacing::Plane4);
    type.State("Plane5", &CameraRelativeFacing::Plane5);
    type.State("Plane6", &CameraRelativeFacing::Plane6);
}

void CameraRelativeFacing::Start() {
    // These are references to the source's own transforms, so the turning done in `LayPlane` shows
    // on the source's markers too.
    Marker1 = Source->Marker1;
    Marker2 = Source->Marker2;
    Marker3 = Source->Marker3;
    Marker4 = Source->Marker4;
    Marker5 = Source->Marker5;
    Marker6 = Source->Marker6;
    Reference = Source->Reference;
    // The rotation goes to this object's parent, which must exist. It is taken once, so later
    // turns of the source are not followed.
    GetTransform().Parent()->SetLocalRotation(Source->GetTransform().LocalRotation());
}

void CameraRelativeFacing::Update() {
    CameraForward = Camera::Main()->GetTransform().Forward();
    // The first four planes pair crosswise with their markers: `Marker2` gives `Plane1` and
    // `Marker1` gives `Plane2`, then `Marker4` gives `Plane3` and `Marker3` gives `Plane4`.
    Plane1 = LayPlane(*Marker2, Vector3::Up());
    Plane2 = LayPlane(*Marker1, Vector3::Down());
    Plane3 = LayPlane(*Marker4, Reference->Forward());
    Plane4 = LayPlane(*Marker3, -Reference->Right());
    Plane5 = LayPlane(*Marker5, -Reference->Forward());
    Plane6 = LayPlane(*Marker6, Reference->Right());
    // `Plane5` runs along the opposite edge to `Plane3`, and `Plane6` to `Plane4`, so the normals
    // in each pair are exact opposites. That goes with the sign tests: these two are dropped below
    // zero, the other two are skipped above it.
    if (Plane5.y < 0) Plane5 = kPlaneOff;
    if (Plane6.y < 0) Plane6 = kPlaneOff;

    // Set A needs both upright planes, and `WriteMaterialsB` overwrites one of them with
    // `kPlaneOff`. The loss lasts until the next update lays them afresh.
    WriteMaterialsA();
    WriteMaterialsB();
}

Vector4 CameraRelativeFacing::LayPlane(Transform& marker, const Vector3& edge) const {
    // Looking along (0, 0, 1), an edge of (0, 1, 0) gives the normal (-1, 0, 0), and the downward
    // edge gives (1, 0, 0), so the first two planes face opposite ways across the screen. The line
    // of sight must not run along `edge`, as the product is then zero and gives no direction.
    const Vector3 normal = Vector3::Cross(CameraForward, edge);
    marker.SetUp(normal);
    return ShaderPlane(normal, marker.Position());
}

// A plane that faces the wrong way is not written: the material keeps its last good one.
void CameraRelativeFacing::WriteMaterialsA() const {
    for (const Ref<MaterialInstance>& instance : MaterialsA) {
        Material& material = *instance->get_Material();
        material.SetVector(kPlane1Property, Plane1);
        material.SetVector(kPlane2Property, Plane2);
        if (Plane3.y <= 0) material.SetVector(kPlane3Property, Plane3);
        if (Plane4.y <= 0) material.SetVector(kPlane4Property, Plane4);
        // `Update` has put exactly this value in place of a plane that faces the wrong way, so
        // comparing with it is enough.
        if (!Plane5.Equals(kPlaneOff)) material.SetVector(kPlane5Property, Plane5);
        if (!Plane6.Equals(kPlaneOff)) material.SetVector(kPlane6Property, Plane6);
    }
}

void CameraRelativeFacing::WriteMaterialsB() {
    // Of the two upright planes, only the one whose marker is lower on the screen cuts these.
    const Camera& camera = *Camera::Main();
    const float height1 = camera.WorldToScreenPoint(Marker2->Position()).y;
    const float height2 = camera.WorldToScreenPoint(Marker1->Position()).y;
    // With `Marker2` at height 200 and `Marker1` at 350, `Plane2` is switched off and `Plane1`
    // cuts. At equal heights neither test holds and both stay on.
    if (height1 < height2) Plane2 = kPlaneOff;
    if (height1 > height2) Plane1 = kPlaneOff;

    for (const Ref<MaterialInstance>& instance : MaterialsB) {
        Material& material = *instance->get_Material();
        material.SetVector(kPlane1Property, Plane1);
        material.SetVector(kPlane2Property, Plane2);
        // The off value is written here as well, so in this set the cut disappears, where set A
        // keeps its last one.
        material.SetVector(kPlane5Property, Plane5);
        material.SetVector(kPlane6Property, Plane6);
    }
}

}  // namespace game
