/*
 * Two kinds of fade share one clock: `BeginFrom` notes the start, and each `Update` takes the
 * current value from `Advance` while `Fading` is set. `AudioParameterFade` keeps its value in a
 * shared slot that `MusicController` reads as well. `LayeredSoundStack` has a value of its own and
 * stops its layers when the fade ends.
 */
#include "game/presentation/sound/ParameterFades.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/presentation/sound/LevelAudioController.h"
#include "game/presentation/sound/SoundNames.h"

namespace game {

using namespace engine;

namespace {

constexpr float kInstant = 0.01f;  // seconds; a fade no longer than this ends in its first frame
constexpr std::string_view LayerParameter = "Fade";

struct SharedMusicValue {
    float value = 0;
};

}  // namespace

void ParameterFade::Describe(TypeBuilder<ParameterFade>& type) {
    type.Base<Behaviour>();
    type.Field("TargetValue", &ParameterFade::TargetValue);
    type.Field("Duration", &ParameterFade::Duration);
    type.State("Fading", &ParameterFade::Fading);
    type.State("FadeStart", &ParameterFade::FadeStart);
    type.State("FromValue", &ParameterFade::FromValue);
    type.Method("StartFade", &ParameterFade::StartFade);
    type.Method("Fade", &ParameterFade::Fade);
    type.Method("FadeAndWait", &ParameterFade::FadeAndWait);
}

// Relies on `Update` to clear `Fading` through `Advance`. A skipped music fade leaves the flag
// cleared, so the routine then ends without waiting a frame.
Routine ParameterFade::FadeAndWait() {
    StartFade();
    while (Fading) co_yield NextFrame;
}

void ParameterFade::BeginFrom(float value) {
    FromValue = value;
    FadeStart = Time::Now();
    Fading = true;
}

// Progress comes from the start time and not from summed frames, so the frame rate does not change
// the length. From 0.2 to 1 over 4 seconds, the value after 1 second is 0.2 + 0.8 * 0.25 = 0.4.
// Very short durations count as finished, which also avoids a division by zero.
float ParameterFade::Advance() {
    const float progress = Duration <= kInstant ? 1 : (Time::Now() - FadeStart) / Duration;
    if (progress >= 1) Fading = false;
    return Mathf::Clamp01(Mathf::Lerp(FromValue, TargetValue, progress));
}

void AudioParameterFade::Describe(TypeBuilder<AudioParameterFade>& type) {
    type.Base<ParameterFade>();
    type.State("EventName", &AudioParameterFade::EventName);
    type.State("TargetObject", &AudioParameterFade::TargetObject);
    type.Property("CurrentValue", [](AudioParameterFade&) { return CurrentValue(); });
}

float& AudioParameterFade::CurrentValue() { return Slot<SharedMusicValue>().value; }

// Needs a `LevelAudioController` on the level's object. The event name is copied, so a later
// change of `MainEvent` does not reach this fade.
void AudioParameterFade::Start() {
    const LevelAudioController& audio = *LevelAudioController::OfLevel();
    TargetObject = audio.GetGameObject();
    EventName = audio.MainEvent;
}

// A skipped fade jumps to its end, and clears `Fading` so that `Update` does not go on with an
// older one. Otherwise it begins at the shared value, so a fade that follows an unfinished one
// causes no jump.
void AudioParameterFade::StartFade() {
    if (SequenceAction::get_Skip()) {
        Fading = false;
        Send(TargetValue);
    } else {
        BeginFrom(CurrentValue());
    }
}

void AudioParameterFade::Update() {
    if (Fading) Send(Advance());
}

void AudioParameterFade::Send(float value) {
    CurrentValue() = value;
    Audio::SetParameter(EventName, SoundNames::MusicParameter, value, TargetObject);
}

void LayeredSoundStack::Describe(TypeBuilder<LayeredSoundStack>& type) {
    type.Base<ParameterFade>();
    type.Field("BaseEvent", &LayeredSoundStack::BaseEvent);
    type.Field("CurrentValue", &LayeredSoundStack::CurrentValue);
    type.State("LayerCount", &LayeredSoundStack::LayerCount);
    type.State("Target", &LayeredSoundStack::Target);
    type.Method("AddLayer", &LayeredSoundStack::AddLayer);
    type.Method("RemoveLayer", &LayeredSoundStack::RemoveLayer);
    type.Method("StopAllLayers", &LayeredSoundStack::StopAllLayers);
}

void LayeredSoundStack::Start() { Target = LevelController::get_Instance()->GetGameObject(); }

// The count goes up before the name is built: from 2 layers this plays "Chorus3". `RemoveLayer`
// builds the name before it counts down, so it stops that same "Chorus3".
void LayeredSoundStack::AddLayer() {
    if (LayerCount < kMostLayers) Audio::Play(LayerEvent(++LayerCount), Target);
}

void LayeredSoundStack::RemoveLayer() {
    if (LayerCount > 0) Audio::StopAll(LayerEvent(LayerCount--), Target);
}

// Goes through all four names and not just the counted ones. Clearing `Fading` also ends a fade
// that is still running.
void LayeredSoundStack::StopAllLayers() {
    Fading = false;
    for (int layer = 1; layer <= kMostLayers; ++layer) Audio::StopAll(LayerEvent(layer), Target);
}

void LayeredSoundStack::StartFade() {
    if (!SequenceAction::get_Skip()) BeginFrom(CurrentValue);
}

void LayeredSoundStack::Update() {
    if (!Fading) return;
    CurrentValue = Advance();
    // `Advance` has just cleared the flag, so this is the last frame of the fade. The loop below
    // still sends the final value once.
    if (!Fading) StopAllLayers();
    for (int layer = 1; layer <= kMostLayers; ++layer) {
        Audio::SetParameter(LayerEvent(layer), LayerParameter, CurrentValue, Target);
    }
}

}  // namespace game
