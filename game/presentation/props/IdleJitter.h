#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class AnimationClip;
}  // namespace engine

namespace game {

/// Shakes its object along its parent's x axis for a moment, and springs it back to the parent's origin. The spring
/// works by the frame.
class IdleJitter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<IdleJitter>& type);

    float Timer = 1;  ///< seconds since the shake began
    float Amplitude = 1;
    float Duration = 0.5f;
    float Smoothing = 0.5f;  ///< how much of each new random offset the target takes
    float Damping = 0.99f;
    float Divisor = 2;  ///< higher is a softer spring
    engine::Vector3 Velocity;
    bool Active = true;
    bool Hold = false;  ///< shakes on at full strength
    engine::Ref<engine::AnimationClip> Clip;
    engine::Vector3 Target;

    void Shake();
    void HoldShake();
    void ReleaseShake() { Hold = false; }
    /// Hands the object over to Clip until Resume, which an event at the clip's end can call.
    void PlayClip();
    void Resume() { Active = true; }
    void Step(float deltaTime);

    void Update() override;
};

}  // namespace game
