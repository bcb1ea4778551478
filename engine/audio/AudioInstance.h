#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioComponent;
class GameObject;
struct AudioLayer;
struct AudioSamples;

/// One clip that is sounding, as the output needs to know it.
struct AudioVoice {
    std::uint64_t id = 0;  ///< never reused
    std::shared_ptr<const AudioSamples> samples;
    bool loop = false;
    float gain = 0;
    float speed = 1;  ///< 2 is an octave up
};

/// The switch and the parameters of one component on one object. They hold for instances that start later too.
class AudioControls {
public:
    std::string Variant;

    float Parameter(std::string_view name) const;
    /// A value that is not finite is ignored.
    void SetParameter(std::string_view name, float value);

private:
    std::map<std::string, float, std::less<>> parameters_;
};

/// One playing of an `AudioComponent` on an object. It ends with its last note, or when it has been stopped and has
/// faded. A loop also stops when its object is destroyed, and is silent while that is inactive.
class AudioInstance {
public:
    AudioInstance(AudioComponent& component, GameObject& target, std::shared_ptr<const AudioControls> controls);

    /// With no target, on any object. False from the moment it is stopped.
    bool IsPlaying(const AudioComponent& component, Ref<GameObject> target) const;
    bool HasEnded() const { return ended_; }

    /// Before its first `Advance`: takes over the memory of one that has ended.
    void ReuseBuffersOf(AudioInstance& ended);
    void Stop();
    /// Moves on by real time, and appends what is sounding now to `voices`.
    void Advance(float seconds, std::vector<AudioVoice>& voices);

private:
    struct Note {
        AudioVoice voice;
        std::size_t layer = 0;
        float semitones = 0;
        float level = 0;   ///< the gain before the fades
        float played = 0;  ///< seconds of the clip
    };

    void DropFinishedNotes(float seconds);
    /// False when no layer has anything left to start.
    bool StartDueNotes();
    void StartNote(std::size_t layerIndex, const AudioLayer& layer, float semitones);
    void TuneNotes();
    float Fade() const;

    Ref<AudioComponent> component_;
    Ref<GameObject> target_;
    std::shared_ptr<const AudioControls> controls_;
    std::vector<std::size_t> stepsStarted_;  ///< for each layer
    std::vector<Note> notes_;
    double age_ = 0;
    double stoppedAt_ = 0;
    float fadeInTime_;
    float fadeOutTime_;
    bool stopped_ = false;
    bool ended_ = false;
};

}  // namespace engine
