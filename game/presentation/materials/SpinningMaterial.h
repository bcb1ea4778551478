#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/mechanisms/touch/TouchTarget.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

/// Spins an object, faster for a while after each touch, and colours it by its speed.
class SpinningMaterial : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<SpinningMaterial>& type);

    std::vector<engine::Ref<engine::Renderer>> Renderers;
    engine::Ref<engine::Material> SpinMaterial;  ///< replaced by a copy at the start
    float Speed = 0;                             ///< degrees per frame
    float SpeedFraction = 0;
    float IdleSpeed = 2;
    float MaxSpeed = 12;
    float SpeedChangeRate = 5;  ///< per second
    float BoostAmount = 5;
    engine::Ref<engine::Transform> Spinner;
    engine::Color SlowColor = engine::Color::Clear();
    engine::Color FastColor = engine::Color::Clear();

    void Boost() { Speed += BoostAmount; }

    void OnTouchBegan(const TouchRecord& /*touch*/) override { Boost(); }
    void Start() override;
    void Update() override;
};

}  // namespace game
