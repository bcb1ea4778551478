#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioInstance.h"

namespace host {

/// Turns the engine's voices into samples. The game's thread calls `SetVoices`, and the device's thread `Mix`.
class Mixer {
public:
    explicit Mixer(int outputRate) : outputRate_(outputRate) {}

    /// Voices that are new start, those that are missing die away, and the others take their new gain and speed.
    void SetVoices(std::span<const engine::AudioVoice> voices);
    /// The voices run on unheard.
    void SetMuted(bool muted);

    /// Overwrites `output`, one channel, with values from -1 to 1. It neither allocates nor frees.
    void Mix(std::span<float> output);

private:
    struct Channel {
        engine::AudioVoice voice;
        float gain = 0;       ///< glides to the voice's, so that no change clicks
        double position = 0;  ///< in the clip's samples
        bool listed = true;

        bool HasPlayedOut() const;
    };

    void MixChannel(Channel& channel, std::span<float> output) const;

    const int outputRate_;
    std::mutex mutex_;
    std::vector<Channel> channels_;
    bool muted_ = false;
};

}  // namespace host
