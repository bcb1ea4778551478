/*
 * Turns one playing of a component into the voices that sound in a frame. `Advance` works in a
 * fixed order: it drops notes that have played out, starts those that are due, retunes the rest
 * from the component and the shared controls, and hands out the voices with the fades applied. The
 * age moves on last, so the first call starts step 0 at age 0. `Stop` marks the moment; later
 * calls of `Advance` work out the fade and the end.
 */
#include "engine/audio/AudioInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponent.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Slot.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Keeps a step from having no length: with a `Beat` of 0, the steps of a looping pattern would all
// be due at once and the loop in `StartDueNotes` would not end.
constexpr float kShortestStep = 0.02f;  // seconds
constexpr float kPitchLimit = 48;       // semitones either way
constexpr float kGainLimit = 4;

struct VoiceCounter {
    std::uint64_t last = 0;
};

/// What parameters make of a sound.
struct Shaping {
    float volume = 1;
    float semitones = 0;

    void Apply(const std::vector<AudioParameter>& parameters, const AudioControls& controls) {
        for (const AudioParameter& parameter : parameters) {
            const float value = controls.Parameter(parameter.Name);
            if (!parameter.Volume.keys.empty()) volume *= parameter.Volume.Evaluate(value);
            semitones += parameter.Pitch.Evaluate(value);
        }
    }
};

/// From -1 to 1, evenly spread over successive voices. The game's own random numbers are left alone, so that a level
/// plays the same with and without its sounds.
float Spread(std::uint64_t voiceId) {
    // Successive ids land far apart: 1 gives 0.24, 2 gives -0.53 and 3 gives 0.71.
    constexpr double kGoldenRatio = 0.6180339887498949;
    return static_cast<float>(std::fmod(static_cast<double>(voiceId) * kGoldenRatio, 1.0) * 2 - 1);
}

float Limit(float value, float low, float high) { return std::isfinite(value) ? Mathf::Clamp(value, low, high) : 0; }

float Progress(double elapsed, float duration) {
    return duration > 0 ? Mathf::Clamp01(static_cast<float>(elapsed) / duration) : 1;
}

}  // namespace

float AudioControls::Parameter(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void AudioControls::SetParameter(std::string_view name, float value) {
    if (!std::isfinite(value)) return;
    if (const auto found = parameters_.find(name); found != parameters_.end()) {
        found->second = value;
    } else {
        parameters_.emplace(name, value);
    }
}

AudioInstance::AudioInstance(AudioComponent& component, GameObject& target,
                             std::shared_ptr<const AudioControls> controls)
    : component_(component),
      target_(target),
      controls_(std::move(controls)),
      fadeInTime_(component.FadeInTime),
      fadeOutTime_(component.FadeOutTime) {}

// `clear` keeps the capacity that the swap brought over. The step counts must go, or the new
// instance would begin in the middle of its patterns.
void AudioInstance::ReuseBuffersOf(AudioInstance& ended) {
    stepsStarted_.swap(ended.stepsStarted_);
    stepsStarted_.clear();
    notes_.swap(ended.notes_);
    notes_.clear();
}

bool AudioInstance::IsPlaying(const AudioComponent& component, Ref<GameObject> target) const {
    return !stopped_ && component_ == &component && (!target || target_ == target);
}

void AudioInstance::Stop() {
    if (stopped_) return;
    stopped_ = true;
    stoppedAt_ = age_;
    if (component_) fadeOutTime_ = component_->FadeOutTime;
}

void AudioInstance::Advance(float seconds, std::vector<AudioVoice>& voices) {
    if (!component_ || (component_->Loop && !target_)) Stop();

    DropFinishedNotes(seconds);
    // `StartDueNotes` reads the component. One that is gone has been stopped above, so testing
    // `stopped_` first guards the call.
    const bool hasMore = !stopped_ && StartDueNotes();
    if (component_) TuneNotes();

    const bool faded = stopped_ && Progress(age_ - stoppedAt_, fadeOutTime_) >= 1;
    ended_ = faded || (notes_.empty() && !hasMore);
    if (ended_) return;

    const float fade = Fade();
    for (Note& note : notes_) {
        note.voice.gain = note.level * fade;
        voices.push_back(note.voice);
    }
    age_ += seconds;
}

void AudioInstance::DropFinishedNotes(float seconds) {
    // Time in the clip runs at the speed last tuned: at speed 2, a clip of 1 second is over after
    // half a second.
    for (Note& note : notes_) note.played += seconds * note.voice.speed;
    std::erase_if(notes_,
                  [](const Note& note) { return !note.voice.loop && note.played >= note.voice.samples->Seconds(); });
}

bool AudioInstance::StartDueNotes() {
    const std::vector<AudioLayer>& layers = component_->EffectiveLayers();
    stepsStarted_.resize(layers.size());
    bool hasMore = component_->Loop;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto& steps = layers[i].Notes.Steps;
        std::size_t& started = stepsStarted_[i];
        if (steps.empty()) {
            if (std::exchange(started, 1) == 0) StartNote(i, layers[i], 0);
            continue;
        }
        const double stepSeconds = Mathf::Max(component_->Beat * layers[i].Beats, kShortestStep);
        const auto remains = [&] { return component_->Loop || started < steps.size(); };
        // Due times are counted from the start, so they do not drift, and a long frame starts all
        // the steps it covers. With steps of 0.5 s, step 5 is due at 2.5 s; in a looping pattern
        // of 4 it plays entry 1.
        for (; remains() && static_cast<double>(started) * stepSeconds <= age_; ++started) {
            for (const float semitones : steps[started % steps.size()]) StartNote(i, layers[i], semitones);
        }
        hasMore = hasMore || remains();
    }
    return hasMore;
}

void AudioInstance::StartNote(std::size_t layerIndex, const AudioLayer& layer, float semitones) {
    if (!layer.Clip || !layer.Clip->Samples) return;
    const std::uint64_t id = ++Slot<VoiceCounter>().last;
    // A pattern repeats by starting its steps again; were its clips to loop as well, they would
    // pile up.
    const bool loop = component_->Loop && layer.Notes.Steps.empty();
    notes_.push_back({{id, layer.Clip->Samples, loop}, layerIndex, semitones + layer.Scatter * Spread(id)});
}

void AudioInstance::TuneNotes() {
    const std::vector<AudioLayer>& layers = component_->EffectiveLayers();
    Shaping whole{component_->EffectiveVolume() * AudioListener::Volume(), component_->EffectivePitch()};
    whole.Apply(component_->Parameters, *controls_);
    // Muted rather than stopped, so that it is still in time when the object comes back.
    if (component_->Loop && target_ && !target_->IsActiveInHierarchy()) whole.volume = 0;

    for (Note& note : notes_) {
        if (note.layer >= layers.size()) continue;
        const AudioLayer& layer = layers[note.layer];
        Shaping shaping{whole.volume * layer.Volume, whole.semitones + layer.Pitch + note.semitones};
        shaping.Apply(layer.Parameters, *controls_);
        // Layers of other variants run on unheard, so a switch takes effect in step with the
        // music.
        const bool selected = layer.Variant.empty() || layer.Variant == controls_->Variant;
        note.level = selected ? Limit(shaping.volume, 0, kGainLimit) : 0;
        // 12 semitones double the speed, and 7 give about 1.5.
        note.voice.speed = std::exp2(Limit(shaping.semitones, -kPitchLimit, kPitchLimit) / 12);
    }
}

float AudioInstance::Fade() const {
    if (!stopped_) return Progress(age_, fadeInTime_);
    // The fade-in stays where the stop caught it, so the gain does not jump: stopped after 1 s of
    // a 2 s fade-in, it falls from 0.5 and is 0.25 halfway through the fade-out.
    return Progress(stoppedAt_, fadeInTime_) * (1 - Progress(age_ - stoppedAt_, fadeOutTime_));
}

}  // namespace engine
