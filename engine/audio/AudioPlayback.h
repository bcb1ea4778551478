#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioInstance.h"
#include "engine/core/Slot.h"

namespace engine {

/// Everything that is playing. It runs on the engine's real-time clock, so a paused game keeps its music, and it is the
/// same with or without an output; the host makes `Voices` audible.
class AudioPlayback {
public:
    AudioPlayback();

    static AudioPlayback& Get() { return Slot<AudioPlayback>(); }

    void Play(AudioComponent& component, GameObject& target);
    /// These two take no target to mean every object.
    void Stop(const AudioComponent& component, Ref<GameObject> target);
    bool IsPlaying(const AudioComponent& component, Ref<GameObject> target) const;
    AudioControls& ControlsOf(AudioComponent& component, GameObject& target) {
        return *FindControls(component, target);
    }

    /// Once a frame, after everything that posts events.
    void Update();
    std::span<const AudioVoice> Voices() const { return voices_; }

private:
    struct ControlsEntry {
        Ref<AudioComponent> component;
        Ref<GameObject> target;
        std::shared_ptr<AudioControls> controls;
    };

    const std::shared_ptr<AudioControls>& FindControls(AudioComponent& component, GameObject& target);

    std::vector<AudioInstance> instances_;  ///< oldest first
    std::vector<AudioInstance> ended_;      ///< kept for their buffers, so that footsteps allocate nothing
    std::vector<ControlsEntry> controls_;
    std::vector<AudioVoice> voices_;
};

}  // namespace engine
