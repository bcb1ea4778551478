/*
 * Two helpers for preparing scenes: one renames listed objects after their local positions, the
 * other changes listed behaviours, cameras and objects when a script calls Apply.
 */
#include "game/flow/markers/EditingTools.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"

namespace game {

using namespace engine;

void GridNamer::Describe(TypeBuilder<GridNamer>& type) {
    type.Base<Behaviour>();
    type.Field("Objects", &GridNamer::Objects);
    type.Field("RenameNow", &GridNamer::RenameNow);
}

void GridNamer::Update() {
    // The exchange clears the flag while reading it, so setting it once gives one renaming pass
    // and not one per frame.
    if (!std::exchange(RenameNow, false)) return;
    for (const Ref<Transform>& object : Objects) {
        const Vector3 place = object->LocalPosition();
        // The sign of z is dropped, so local positions (3, 0, -2) and (3, 0, 2) both give "3_2".
        object->GetGameObject().SetName(Format("{:g}_{:g}", place.x, Mathf::Abs(place.z)));
    }
}

void CaptureSetup::Describe(TypeBuilder<CaptureSetup>& type) {
    type.Base<Behaviour>();
    type.Field("Cameras", &CaptureSetup::Cameras);
    type.Field("Disabled", &CaptureSetup::Disabled);
    type.Field("Hidden", &CaptureSetup::Hidden);
    type.Field("OrthoSize", &CaptureSetup::OrthoSize);
    type.Method("Apply", &CaptureSetup::Apply);
}

// No earlier values are kept, so nothing here can undo the changes.
void CaptureSetup::Apply() {
    for (const Ref<Behaviour>& behaviour : Disabled) behaviour->SetEnabled(false);
    for (const Ref<Camera>& camera : Cameras) camera->OrthographicSize = OrthoSize;
    for (const Ref<GameObject>& object : Hidden) object->SetActive(false);
}

}  // namespace game
