#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class AnimationClip;
class AnimationState;
}  // namespace engine

namespace game {

/// Plays one clip of its object's animation from start to end on real time, so that it runs while the game is paused.
class RealtimeAnimationPlayer : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RealtimeAnimationPlayer>& type);

    float LastRealtime = 0;
    float RealDelta = 0;
    bool IsPlaying = false;
    float Elapsed = 0;  ///< real seconds since Play
    engine::Ref<engine::AnimationState> State;
    engine::Ref<engine::AnimationClip> Clip;

    bool get_IsPlaying() const { return IsPlaying; }
    /// Starts Clip from its first frame. Does nothing on an object without an animation.
    void Play();
    /// Leaves the pose where it is.
    void Stop() { IsPlaying = false; }

    void Update() override;

private:
    void ReadClock();
};

}  // namespace game
