#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Seats the player, and starts the idle loops of the company around the seat, each at a phase of its own.
class RandomIdleAnimation : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RandomIdleAnimation>& type);

    static constexpr std::string_view kIdleClip = "Idle";

    engine::Ref<engine::Transform> Seat;
    engine::Ref<engine::Transform> Anchor;  ///< where the seat goes when the idling starts
    engine::Ref<engine::ParticleSystem> Particles;
    engine::Ref<engine::Component> AnimationRoot;
    std::vector<engine::Ref<engine::Animation>> Animations;  ///< at and below AnimationRoot

    void MovePlayerToSeat();
    void StartSeatedIdle();

    void Start() override;
};

}  // namespace game
