/*
 * Two ways to reflect a source each frame. One moves a separate image object, working in the
 * mirror's own space within bounds that Start takes from two corners; the other only turns its own
 * object.
 */
#include "game/mechanisms/followers/MirrorFollowers.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

namespace {

constexpr float kNearestImage = 1;
constexpr float kFarthestImage = 10000;
constexpr float kMirrorYaw = 315;

}  // namespace

void MirrorImageFollower::Describe(TypeBuilder<MirrorImageFollower>& type) {
    type.Base<Behaviour>();
    type.Field("Source", &MirrorImageFollower::Source);
    type.Field("Image", &MirrorImageFollower::Image);
    type.Field("CornerA", &MirrorImageFollower::CornerA);
    type.Field("CornerB", &MirrorImageFollower::CornerB);
    type.State("Min", &MirrorImageFollower::Min);
    type.State("Max", &MirrorImageFollower::Max);
}

void MirrorImageFollower::Start() {
    const Vector3 a = GetTransform().InverseTransformPoint(CornerA->Position());
    const Vector3 b = GetTransform().InverseTransformPoint(CornerB->Position());
    // Sorting per axis lets either corner come first. Corners moved after Start no longer change
    // the bounds.
    Min = Vector3::Min(a, b).WithZ(kNearestImage);
    Max = Vector3::Max(a, b).WithZ(kFarthestImage);
}

void MirrorImageFollower::Update() {
    const Vector3 source = GetTransform().InverseTransformPoint(Source->Position());
    // A source at z = -3 gives an image at z = 3, while one at z = -0.5 is held at the nearest
    // depth, 1.
    const Vector3 image = Vector3::Min(Vector3::Max(source.WithZ(-source.z), Min), Max);
    Image->SetPosition(GetTransform().TransformPoint(image));

    const Vector3 angles = Source->EulerAngles();
    Image->SetEulerAngles(angles.WithY(-angles.y));
}

void MirroredYawFollower::Describe(TypeBuilder<MirroredYawFollower>& type) {
    type.Base<Behaviour>();
    type.Field("Source", &MirroredYawFollower::Source);
}

void MirroredYawFollower::Update() {
    const Vector3 angles = Source->LocalEulerAngles();
    // Reflects the yaw about 315: a source at 350 is 35 past it, so this object gets 280.
    GetTransform().SetLocalEulerAngles(angles.WithY(kMirrorYaw - Mathf::DeltaAngle(kMirrorYaw, angles.y)));
}

}  // namespace game
