#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

class Pose;

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

/// Plays clips on its object and the objects below it. Clips are called by their names.
class Animation final : public Component {
public:
    static void Describe(TypeBuilder<Animation>& type);
    /// The animation phase of the frame.
    static void AdvanceAll(float deltaTime);

    Animation();
    ~Animation() override;

    Ref<AnimationClip> Clip;                ///< the default clip; one given in content counts as listed in Clips
    std::vector<Ref<AnimationClip>> Clips;  ///< what it can play
    bool PlayAutomatically = true;          ///< the default clip starts whenever the object is activated
    engine::WrapMode WrapMode = engine::WrapMode::Default;  ///< for clips that name none

    /// Plays the default clip, if there is one.
    bool Play();
    /// Stops the other clips and leaves this one's time as it is: 0, unless it is playing or was just set. An unknown
    /// name is a logged error, and false.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    /// Like Play, but the clip fades in while the others fade out.
    bool CrossFade(std::string_view name, float seconds = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    /// Stopping rewinds, and leaves the objects where they are.
    void Stop();
    void Stop(std::string_view name);
    /// Poses the objects now, from the states that are playing.
    void Sample();

    /// Nothing plays on an inactive object.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Null when there is no such clip.
    Ref<AnimationState> GetState(std::string_view name);
    /// In the order of Clips.
    const std::vector<Ref<AnimationState>>& States();

    void OnValidate() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationState* FindState(std::string_view name) const;
    AnimationState* FindStateToPlay(std::string_view name);
    void AddMissingStates();
    void Advance(float deltaTime);
    void Blend(AnimationState& state);
    void Raise(const AnimationEvent& event);

    std::vector<std::unique_ptr<Object>> ownedStates_;
    std::vector<Ref<AnimationState>> states_;
    std::size_t clipsWithStates_ = 0;
    std::unique_ptr<Pose> pose_;
    std::vector<const AnimationEvent*> passedEvents_;
};

}  // namespace engine
