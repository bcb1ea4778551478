#pragma once

#include <array>
#include <vector>

#include "game/mechanisms/touch/TouchTarget.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Particles that can be played over from their start.
class TapEffect : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TapEffect>& type);

    std::vector<engine::Ref<engine::ParticleSystem>> Systems;

    void Restart();
};

/// Answers a tap with an effect under the finger, at this object's height: ripples on water, say.
class TapEffectSpawner : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<TapEffectSpawner>& type);

    engine::Ref<TapEffect> Prefab;

    std::array<engine::Ref<TapEffect>, 3> Pool;
    int NextIndex = 0;

    void PlaceNext(const engine::Vector3& point);

    void OnTouchEnded(const TouchRecord& touch) override;

    void Start() override;
};

}  // namespace game
