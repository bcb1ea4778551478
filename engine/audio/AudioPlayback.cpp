/*
 * Holds the instances that are playing and moves them on once a frame, collecting their voices.
 * Ended instances go to a pool, from which `Play` takes buffers. The controls live apart, one
 * entry for each pair of component and object, so a switch set before a sound starts is already
 * there for it.
 */
#include "engine/audio/AudioPlayback.h"

#include <algorithm>

#include "engine/audio/AudioComponent.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioPlayback::AudioPlayback() {
    constexpr std::size_t kBusiestChord = 128;
    voices_.reserve(kBusiestChord);
}

void AudioPlayback::Play(AudioComponent& component, GameObject& target) {
    // The new one counts as the first. The walk goes from newest to oldest, so the oldest are
    // stopped: with a `MaxInstances` of 2 and two playing, the older one stops. Those already
    // fading are not counted.
    int kept = 1;
    for (auto instance = instances_.rbegin(); instance != instances_.rend(); ++instance) {
        if (instance->IsPlaying(component, target) && ++kept > component.MaxInstances) instance->Stop();
    }
    instances_.emplace_back(component, target, FindControls(component, target));
    if (!ended_.empty()) {
        instances_.back().ReuseBuffersOf(ended_.back());
        ended_.pop_back();
    }
}

void AudioPlayback::Stop(const AudioComponent& component, Ref<GameObject> target) {
    for (AudioInstance& instance : instances_) {
        if (instance.IsPlaying(component, target)) instance.Stop();
    }
}

bool AudioPlayback::IsPlaying(const AudioComponent& component, Ref<GameObject> target) const {
    return std::any_of(instances_.begin(), instances_.end(),
                       [&](const AudioInstance& instance) { return instance.IsPlaying(component, target); });
}

// The reference points into `controls_`, so it holds only until an entry is added or `Update`
// erases some.
const std::shared_ptr<AudioControls>& AudioPlayback::FindControls(AudioComponent& component, GameObject& target) {
    for (const ControlsEntry& entry : controls_) {
        if (entry.component == &component && entry.target == &target) return entry.controls;
    }
    controls_.push_back({component, target, std::make_shared<AudioControls>()});
    controls_.back().controls->Variant = component.DefaultVariant;
    return controls_.back().controls;
}

void AudioPlayback::Update() {
    // After a stall, a tune goes on from where it was rather than play all that it missed at once.
    const float seconds = Mathf::Min(Time::UnscaledDelta(), Clock::kLongestFrame);
    voices_.clear();
    for (AudioInstance& instance : instances_) {
        instance.Advance(seconds, voices_);
        // Moving leaves the instance's own `ended_` flag set, so the erasing below still finds it.
        if (instance.HasEnded()) ended_.push_back(std::move(instance));
    }
    std::erase_if(instances_, [](const AudioInstance& instance) { return instance.HasEnded(); });
    // An instance that is still fading shares its controls, and so keeps them alive.
    std::erase_if(controls_, [](const ControlsEntry& entry) { return !entry.component || !entry.target; });
}

}  // namespace engine
