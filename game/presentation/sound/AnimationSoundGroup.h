#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

/// A sound at one frame of a clip.
struct SoundCue {
    static constexpr int FramesPerSecond = 24;

    static void Describe(engine::TypeBuilder<SoundCue>& type);

    std::string EventName;
    int Frame = 0;

    float get_Time() const { return static_cast<float>(Frame) / FramesPerSecond; }
};

/// The cues of one clip, in ascending order of frame.
struct SoundCueTrack {
    static void Describe(engine::TypeBuilder<SoundCueTrack>& type);

    engine::Ref<engine::AnimationClip> Clip;
    std::vector<SoundCue> Cues;

    int NextCue = 0;
    float LastFraction = 0;
    std::string ClipName;

    /// Null once all have been played.
    const SoundCue* get_CurrentCue() const;
};

/// Plays sounds in time with the clips of an animation.
class AnimationSoundGroup : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AnimationSoundGroup>& type);

    engine::Ref<engine::Animation> Animation;
    std::vector<SoundCueTrack> Tracks;
    engine::Ref<engine::GameObject> Target;  ///< default: its own object
    bool Muted = false;

    std::vector<std::string> Suppressed;

    void PostEvent(const std::string& name);
    void Suppress(const std::string& name);
    void Unsuppress(const std::string& name);
    bool IsSuppressed(const std::string& name) const;
    void Mute() { Muted = true; }
    void Unmute() { Muted = false; }

    void Start() override;
    void Update() override;

private:
    void Follow(SoundCueTrack& track);
};

}  // namespace game
