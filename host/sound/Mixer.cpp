/*
 * Mixes the listed voices into one stream, resampling each clip to the output rate. `SetVoices`
 * reconciles the channels with the engine's list by voice id, and `Mix` advances them; both hold
 * `mutex_`, since they run on different threads. A voice that leaves the list fades out in `Mix`,
 * and its channel is removed by a later `SetVoices`.
 */
#include "host/sound/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

namespace host {

using namespace engine;

namespace {

constexpr float kGlideSeconds = 0.02f;  // for a change of gain from 0 to 1
constexpr float kSampleScale = 1.0f / 32768;

/// Transparent for a quiet mix; bends a loud one instead of cutting it off.
float Limit(float sample) { return std::tanh(sample); }

}  // namespace

bool Mixer::Channel::HasPlayedOut() const {
    return !voice.loop && position >= static_cast<double>(voice.samples->values.size());
}

void Mixer::SetVoices(std::span<const AudioVoice> voices) {
    const std::lock_guard lock(mutex_);
    for (Channel& channel : channels_) channel.listed = false;
    for (const AudioVoice& voice : voices) {
        const auto known = std::find_if(channels_.begin(), channels_.end(),
                                        [&](const Channel& channel) { return channel.voice.id == voice.id; });
        if (known == channels_.end()) {
            // A one-shot keeps its attack; a loop does not begin in silence, so it is eased in.
            channels_.push_back({voice, voice.loop || muted_ ? 0 : voice.gain});
        } else {
            known->voice = voice;
            known->listed = true;
        }
    }
    // A channel that is still listed stays even when played out: without it the same id would look
    // new and start again. An unlisted one waits for silence, so that it does not stop with a
    // click.
    std::erase_if(channels_, [](const Channel& channel) {
        return !channel.listed && (channel.gain == 0 || channel.HasPlayedOut());
    });
}

void Mixer::SetMuted(bool muted) {
    const std::lock_guard lock(mutex_);
    muted_ = muted;
}

void Mixer::Mix(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    const std::lock_guard lock(mutex_);
    for (Channel& channel : channels_) MixChannel(channel, output);
    for (float& sample : output) sample = Limit(sample);
}

void Mixer::MixChannel(Channel& channel, std::span<float> output) const {
    const std::vector<std::int16_t>& clip = channel.voice.samples->values;
    // Clip samples per output sample: a 22050 Hz clip at speed 1 moves by 0.5 when the output runs
    // at 44100 Hz.
    const double stride = static_cast<double>(channel.voice.speed) * channel.voice.samples->rate / outputRate_;
    const float wantedGain = channel.listed && !muted_ ? channel.voice.gain : 0;
    // The largest change per sample: 1/882 at 44100 Hz.
    const float glide = 1 / (kGlideSeconds * static_cast<float>(outputRate_));
    const auto length = static_cast<double>(clip.size());

    for (float& sample : output) {
        if (channel.position >= length) {
            if (!channel.voice.loop) return;
            // Keeping the remainder, rather than going back to 0, holds the loop's timing exact.
            channel.position = std::fmod(channel.position, length);
        }
        const auto index = static_cast<std::size_t>(channel.position);
        // The last sample blends into the first one of a loop, or into silence.
        const float next = index + 1 < clip.size() ? clip[index + 1] : channel.voice.loop ? clip.front() : 0;
        const auto between = static_cast<float>(channel.position - static_cast<double>(index));
        channel.gain = Mathf::MoveTowards(channel.gain, wantedGain, glide);
        sample += Mathf::LerpUnclamped(clip[index], next, between) * kSampleScale * channel.gain;
        // Advances whatever the gain, so muted voices keep their place.
        channel.position += stride;
    }
}

}  // namespace host
