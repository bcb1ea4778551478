/*
 * Answers the end of a touch by placing the next of a fixed set of effects where the finger's ray
 * crosses this object's height and playing it from the beginning. The effects are created in Start
 * and reused in turn.
 */
#include "game/mechanisms/targets/TapEffects.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/input/Camera.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTowardCamera = 0.9f;  // so that the surface does not hide the effect

}  // namespace

void TapEffect::Describe(TypeBuilder<TapEffect>& type) {
    type.Base<Behaviour>();
    type.Field("Systems", &TapEffect::Systems);
    type.Method("Restart", &TapEffect::Restart);
}

void TapEffect::Restart() {
    for (const Ref<ParticleSystem>& system : Systems) {
        system->Stop();
        system->Clear();
        system->Play();
    }
}

void TapEffectSpawner::Describe(TypeBuilder<TapEffectSpawner>& type) {
    type.Base<TouchTarget>();
    type.Field("Prefab", &TapEffectSpawner::Prefab);
    type.State("Pool", &TapEffectSpawner::Pool);
    type.State("NextIndex", &TapEffectSpawner::NextIndex);
}

void TapEffectSpawner::Start() {
    for (Ref<TapEffect>& effect : Pool) effect = Scene::Instantiate(Prefab, Vector3::Zero(), Quaternion::Identity());
}

void TapEffectSpawner::OnTouchEnded(const TouchRecord& touch) {
    const Ray ray = Camera::Main()->ScreenPointToRay(touch.Position);
    // Counted in lengths of the direction vector, which need not be 1: from height 10 to 0 with a
    // direction y of -2 it is 5, and 5 times -2 covers the 10. The ray must not be horizontal.
    const float distance = (GetTransform().Position().y - ray.origin.y) / ray.direction.y;
    // Only the pull toward the camera needs a unit vector, so that it is the same length for any
    // ray.
    PlaceNext(ray.origin + ray.direction * distance - ray.direction.Normalized() * kTowardCamera);
}

void TapEffectSpawner::PlaceNext(const Vector3& point) {
    TapEffect& effect = *At(Pool, NextIndex);
    effect.GetTransform().SetPosition(point);
    effect.Restart();
    NextIndex = (NextIndex + 1) % Count(Pool);
}

}  // namespace game
