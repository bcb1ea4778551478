/*
 * Turns cues into audio events and plays, stops and tunes them on the level controller's object,
 * which `Start` stores in `Target`. A cue is an index into `MusicEvents`, so the enum and the
 * array must keep the same order. `LayerOneOn` and `LayerTwoOn` decide which layers receive the
 * music parameter each frame. Its value is the one that `AudioParameterFade` shares, so a fade run
 * there is heard in these layers too.
 */
#include "game/presentation/sound/MusicController.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponent.h"
#include "engine/audio/AudioManager.h"
#include "game/flow/level/LevelController.h"
#include "game/presentation/sound/ParameterFades.h"
#include "game/presentation/sound/SoundNames.h"

namespace game {

using namespace engine;

namespace {

// Seconds.
constexpr float kFadeInDelay = 1.5f;
constexpr float kSlowFadeIn = 4;

// Skips null entries, since `FindComponents` may not have found every sound.
void SetFadeInTime(std::initializer_list<Ref<AudioComponent>> components, float seconds) {
    for (const Ref<AudioComponent>& component : components) {
        if (component) component->FadeInTime = seconds;
    }
}

}  // namespace

void MusicController::Describe(TypeBuilder<MusicController>& type) {
    type.Base<Behaviour>();
    type.State("ComponentA", &MusicController::ComponentA);
    type.State("ComponentB", &MusicController::ComponentB);
    type.State("ComponentC", &MusicController::ComponentC);
    type.State("Target", &MusicController::Target);
    type.State("LayerOneOn", &MusicController::LayerOneOn);
    type.State("LayerTwoOn", &MusicController::LayerTwoOn);
    type.Method("PlayIntro", &MusicController::PlayIntro);
    type.Method("PlayOutro", &MusicController::PlayOutro);
    type.Method("StartLayerOne", &MusicController::StartLayerOne);
    type.Method("StopLayerOne", &MusicController::StopLayerOne);
    type.Method("StartLayerTwo", &MusicController::StartLayerTwo);
    type.Method("StartLayerTwoNow", &MusicController::StartLayerTwoNow);
    type.Method("StopLayerTwo", &MusicController::StopLayerTwo);
    type.Method("ScheduleFadeIn", &MusicController::ScheduleFadeIn);
    type.Method("StopAllEvents", &MusicController::StopAllEvents);
    type.Method("UpdateParameters", &MusicController::UpdateParameters);
    type.Method("FindComponents", &MusicController::FindComponents);
}

void MusicController::Start() { Target = LevelController::get_Instance()->GetGameObject(); }

void MusicController::PlayIntro() { Play({Intro, Drone}); }

// The two layers and their flags are left alone, so a layer that is on plays on under the ending.
void MusicController::PlayOutro() {
    Play({Outro});
    StopAll({Drone});
}

// The flag must be set before `UpdateParameters`, which passes over a layer that is off. Sending
// the value right after the start spares the new sound a wait for the next `Update`.
void MusicController::StartLayerOne() {
    LayerOneOn = true;
    Play({LayerOne});
    UpdateParameters();
}

// With the flag already cleared, `UpdateParameters` sends nothing to this layer and only refreshes
// the second one, if that is on.
void MusicController::StopLayerOne() {
    LayerOneOn = false;
    UpdateParameters();
    StopAll({LayerOne});
}

void MusicController::StartLayerTwo() {
    LayerTwoOn = true;
    Play({LayerTwoBass, LayerTwoMelody});
    UpdateParameters();
}

// The fade time is set before the events play, so that it applies to this start. It stays at zero
// for later calls of `StartLayerTwo` until `ScheduleFadeIn` sets it again.
void MusicController::StartLayerTwoNow() {
    FindComponents();
    SetFadeInTime({ComponentB, ComponentC}, 0);
    StartLayerTwo();
}

void MusicController::StopLayerTwo() {
    LayerTwoOn = false;
    UpdateParameters();
    StopAll({LayerTwoBass, LayerTwoMelody});
}

// The starts are only queued here, so the fade times set below them are in place when the layers
// begin 1.5 seconds later. With a fade of 4 seconds, both layers are fully up about 5.5 seconds
// after this call.
void MusicController::ScheduleFadeIn() {
    Invoke("StartLayerOne", kFadeInDelay);
    Invoke("StartLayerTwo", kFadeInDelay);
    FindComponents();
    SetFadeInTime({ComponentA, ComponentB, ComponentC}, kSlowFadeIn);
}

void MusicController::StopAllEvents() {
    // Layers that are due would start again after everything has stopped.
    CancelInvoke("StartLayerOne");
    CancelInvoke("StartLayerTwo");
    // The opening and the ending are not in this list, so either one plays on if it is sounding.
    StopAll({LayerOne, LayerTwoBass, LayerTwoMelody, Drone});
    LayerOneOn = false;
    LayerTwoOn = false;
}

void MusicController::UpdateParameters() {
    if (LayerOneOn) SendParameter(LayerOne);
    if (LayerTwoOn) {
        SendParameter(LayerTwoBass);
        SendParameter(LayerTwoMelody);
    }
}

// Fills only the references that are still null, so it can be called before each use. Without a
// manager it changes nothing, and a later call tries again.
void MusicController::FindComponents() {
    const Ref<AudioManager> manager = AudioManager::get_Instance();
    if (!manager) return;
    // Their objects are named after their events.
    if (!ComponentA) ComponentA = manager->GetComponentByName(MusicEvents[LayerOne]);
    if (!ComponentB) ComponentB = manager->GetComponentByName(MusicEvents[LayerTwoBass]);
    if (!ComponentC) ComponentC = manager->GetComponentByName(MusicEvents[LayerTwoMelody]);
}

void MusicController::Play(std::initializer_list<Cue> cues) const {
    for (const Cue cue : cues) Audio::Play(MusicEvents[cue], Target);
}

void MusicController::StopAll(std::initializer_list<Cue> cues) const {
    for (const Cue cue : cues) Audio::StopAll(MusicEvents[cue], Target);
}

// Reads the shared value at the moment of sending, so no copy of it has to be kept up to date
// here.
void MusicController::SendParameter(Cue cue) const {
    Audio::SetParameter(MusicEvents[cue], SoundNames::MusicParameter, AudioParameterFade::CurrentValue(), Target);
}

}  // namespace game
