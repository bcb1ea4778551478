/*
 * Places and plays two particle effects for one brush: one lies on its surface, the other hangs
 * close in front of the camera. ShowAt stores the brush, and from then on LateUpdate repeats Place
 * each frame. The camera comes from the TapToWalk on the level's player object, whose Start must
 * have run before a brush is set.
 */
#include "game/mechanisms/touch/TapMarker.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

namespace {

/// Beyond this cosine two directions are too alike to span a plane.
constexpr float kParallel = 0.99f;

Quaternion LyingOn(const Vector3& up) {
    // With up at (0, 0, 1) the dot product with forward is 1 and their cross product would be
    // zero, which has no direction; right takes over as the reference then.
    const bool facesAlongZ = Mathf::Abs(Vector3::Dot(Vector3::Forward(), up)) > kParallel;
    const Vector3 reference = facesAlongZ ? Vector3::Right() : Vector3::Forward();
    return Quaternion::LookRotation(Vector3::Cross(reference, up).Normalized(), up);
}

}  // namespace

void TapMarker::Describe(TypeBuilder<TapMarker>& type) {
    type.Base<Behaviour>();
    type.Field("SurfaceEffect", &TapMarker::SurfaceEffect);
    type.Field("ScreenEffect", &TapMarker::ScreenEffect);
    type.Field("ScreenEffectAnchor", &TapMarker::ScreenEffectAnchor);
    type.Field("SurfaceOffset", &TapMarker::SurfaceOffset);
    type.State("Brush", &TapMarker::Brush);
    type.Method("Place", &TapMarker::Place);
    type.Method("Hide", &TapMarker::Hide);
}

void TapMarker::ShowAt(Ref<NavBrushComponent> brush) {
    Brush = brush;
    Place();
    if (SurfaceEffect) SurfaceEffect->Play();
    if (ScreenEffect) ScreenEffect->Play();
    Audio::Play(kSoundEvent);
}

void TapMarker::Place() {
    const Camera& camera = *LevelController::get_PlayerObject()->GetComponent<TapToWalk>()->ViewCamera;
    const Transform& view = camera.GetTransform();
    const Vector3 surface = Brush->GetSurfacePoint();

    if (SurfaceEffect) {
        SurfaceEffect->GetTransform().SetPosition(surface - view.Forward() * SurfaceOffset);
        SurfaceEffect->GetTransform().SetRotation(LyingOn(Brush->WorldUp()));
    }
    if (ScreenEffect) {
        // Sideways offsets in camera space are kept and the depth alone is replaced: with the near
        // plane at 0.3 the anchor ends up 1.3 deep.
        const Vector3 inFront = view.InverseTransformPoint(surface).WithZ(camera.NearClipPlane + 1);
        ScreenEffectAnchor->SetPosition(view.TransformPoint(inFront));
    }
}

// Brush stays set, so LateUpdate goes on placing the emptied effects.
void TapMarker::Hide() {
    if (SurfaceEffect) SurfaceEffect->Clear();
    if (ScreenEffect) ScreenEffect->Clear();
}

void TapMarker::LateUpdate() {
    if (Brush) Place();
}

}  // namespace game
