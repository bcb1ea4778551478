#pragma once

#include <vector>

#include "game/mechanisms/touch/TouchTarget.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// Particle systems that go off together, like a splash and its ripples.
class TapEffect : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TapEffect>& type);

    std::vector<engine::Ref<engine::ParticleSystem>> Systems;

    void Restart();
};

/// A level surface that answers a tap with an effect where the finger points at it.
class TapEffectSpawner : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<TapEffectSpawner>& type);

    static constexpr int kPoolSize = 3;

    engine::Ref<TapEffect> Prefab;
    std::vector<engine::Ref<TapEffect>> Pool;
    int NextIndex = 0;

    /// Restarts the oldest effect there.
    void PlaceNext(const engine::Vector3& point);

    void Start() override;
    void OnTouchEnded(const TouchRecord& touch) override;
};

}  // namespace game
