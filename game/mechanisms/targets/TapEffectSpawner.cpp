/*
 * Keeps a small pool of effects and, when a touch ends, moves one of them to where the finger's
 * ray meets the horizontal plane at this object's height, then restarts it. Start must have filled
 * the pool before the first tap.
 */
#include "game/mechanisms/targets/TapEffectSpawner.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/input/Camera.h"
#include "game/mechanisms/touch/TouchRecord.h"

namespace game {

using namespace engine;

namespace {

/// Toward the camera, so that the surface does not cut the effect in half.
constexpr float kLift = 0.9f;

}  // namespace

void TapEffect::Describe(TypeBuilder<TapEffect>& type) {
    type.Base<Behaviour>();
    type.Field("Systems", &TapEffect::Systems);
    type.Method("Restart", &TapEffect::Restart);
}

void TapEffect::Restart() {
    for (const Ref<ParticleSystem>& system : Systems) {
        // Clearing removes the particles still alive from the last run, which would otherwise jump
        // to the new place with the effect.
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
    Pool.clear();
    for (int i = 0; i < kPoolSize; ++i)
        Pool.push_back(Scene::Instantiate(Prefab, Vector3::Zero(), Quaternion::Identity()));
}

void TapEffectSpawner::OnTouchEnded(const TouchRecord& touch) {
    const Ray ray = Camera::Main()->ScreenPointToRay(touch.get_Position());
    // Solves the ray for the surface's height, which needs a ray that is not horizontal. From a
    // height of 10 down to 0 with a direction y of -0.5 this gives 20, and the effect goes to
    // 19.1.
    const float toSurface = (GetTransform().Position().y - ray.origin.y) / ray.direction.y;
    PlaceNext(ray.GetPoint(toSurface - kLift));
}

void TapEffectSpawner::PlaceNext(const Vector3& point) {
    TapEffect& effect = *At(Pool, NextIndex);
    effect.GetTransform().SetPosition(point);
    effect.Restart();
    // With three effects the indices run 0, 1, 2, 0, so a fourth tap takes back the first effect.
    NextIndex = (NextIndex + 1) % Count(Pool);
}

}  // namespace game
