/*
 * Drives rotation, scale and position from where things stand relative to the main camera, afresh
 * on every update. The first two components map a distance in pixels from the screen's middle onto
 * a range of angles or scales. The third works in level space and adds an offset to the position
 * it stored in `Start`.
 */
#include "game/presentation/views/ScreenDrivers.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelController.h"

namespace game {

using namespace engine;

namespace {

constexpr float kThousandth = 0.001f;
constexpr float kParallaxGain = 41;

/// How many pixels from the middle of the screen an object is seen, across and up.
Vector2 PixelsOffCentre(const Transform& object) {
    const Vector3 seen = Camera::Main()->WorldToScreenPoint(object.Position());
    // The middle is rounded down to a whole pixel, and the sign is dropped, so both sides count
    // alike. On a screen 1125 wide the middle is 562, and points at 500 and 624 both give 62.
    return {Mathf::Abs(seen.x - Mathf::Floor(static_cast<float>(Screen::Width()) / 2)),
            Mathf::Abs(seen.y - Mathf::Floor(static_cast<float>(Screen::Height()) / 2))};
}

}  // namespace

void ScreenXRotation::Describe(TypeBuilder<ScreenXRotation>& type) {
    type.Base<Behaviour>();
    type.Field("Source", &ScreenXRotation::Source);
    type.Field("MinDistance", &ScreenXRotation::MinDistance);
    type.Field("MaxDistance", &ScreenXRotation::MaxDistance);
    type.Field("AngleAtMin", &ScreenXRotation::AngleAtMin);
    type.Field("AngleAtMax", &ScreenXRotation::AngleAtMax);
    type.Field("Targets", &ScreenXRotation::Targets);
}

void ScreenXRotation::Update() {
    // With distances from 100 to 300, an object seen 150 pixels off gives 0.25; angles from 0 to
    // 40 then give 10 degrees.
    const float t = Mathf::InverseLerp(MinDistance, MaxDistance, PixelsOffCentre(*Source).x);
    for (const Ref<Transform>& target : Targets) {
        // Only the roll is replaced; each target keeps its other two angles.
        target->SetLocalEulerAngles(target->LocalEulerAngles().WithZ(Mathf::Lerp(AngleAtMin, AngleAtMax, t)));
    }
}

void ScreenHeightScaler::Describe(TypeBuilder<ScreenHeightScaler>& type) {
    type.Base<Behaviour>();
    type.Field("Target", &ScreenHeightScaler::Target);
    type.Field("MinDistance", &ScreenHeightScaler::MinDistance);
    type.Field("MaxDistance", &ScreenHeightScaler::MaxDistance);
    type.Field("ScaleAtMin", &ScreenHeightScaler::ScaleAtMin);
    type.Field("ScaleAtMax", &ScreenHeightScaler::ScaleAtMax);
}

void ScreenHeightScaler::Update() {
    // The target is measured by its own position, which scaling leaves alone, so the result does
    // not feed back into the next measurement.
    const float t = Mathf::InverseLerp(MinDistance, MaxDistance, PixelsOffCentre(*Target).y);
    Target->SetLocalScale(Vector3::One() * Mathf::Lerp(ScaleAtMin, ScaleAtMax, t));
}

void CameraParallax::Describe(TypeBuilder<CameraParallax>& type) {
    type.Base<Behaviour>();
    type.Field("Strength", &CameraParallax::Strength);
    type.Field("ParallaxX", &CameraParallax::ParallaxX);
    type.Field("ParallaxY", &CameraParallax::ParallaxY);
    type.State("BaseLocalPosition", &CameraParallax::BaseLocalPosition);
    type.State("StrengthX", &CameraParallax::StrengthX);
    type.State("StrengthY", &CameraParallax::StrengthY);
    type.State("Offset", &CameraParallax::Offset);
}

void CameraParallax::Start() {
    BaseLocalPosition = GetTransform().LocalPosition();
    // This changes the field in place, so a second run of `Start` would shrink it again.
    Strength *= kThousandth;
    // The axis strengths are fixed here; changing `Strength` or the two switches later has no
    // effect.
    StrengthX = ParallaxX ? Strength : 0;
    StrengthY = ParallaxY ? Strength : 0;
}

void CameraParallax::Update() {
    // The parent is measured and not this object, whose own position already contains the last
    // offset.
    const Vector3 parent = LevelController::WorldToLevel(GetTransform().Parent()->Position());
    const Vector3 camera = LevelController::WorldToLevel(Camera::Main()->GetTransform().Position());
    // A strength of 5 has become 0.005, so a parent 2 units to the right of the camera shifts the
    // object by 2 * 41 * 0.005 = 0.41. Depth is never shifted.
    Offset = Vector3::Scale((parent - camera) * kParallaxGain, {StrengthX, StrengthY, 0});
    GetTransform().SetLocalPosition(BaseLocalPosition + Offset);
}

}  // namespace game
