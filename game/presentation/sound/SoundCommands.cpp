/*
 * Turns a few audio actions into named methods that scripts and clip events can call. Each call
 * passes straight on to the audio layer, the level's audio controller or the rotator's sound, and
 * nothing is queued. `Emit` and `StopLevelSound` use references that `Start` fills in, so they
 * count on it having run.
 */
#include "game/presentation/sound/SoundCommands.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "game/flow/level/LevelController.h"
#include "game/presentation/sound/LevelAudioController.h"
#include "game/presentation/sound/RotatorSounds.h"

namespace game {

using namespace engine;

void SoundEventRelay::Describe(TypeBuilder<SoundEventRelay>& type) {
    type.Base<Behaviour>();
    type.Method("PlaySound", &SoundEventRelay::PlaySound);
}

void SoundEventRelay::PlaySound(const std::string& name) { Audio::Play(name); }

void AudioSwitchEmitter::Describe(TypeBuilder<AudioSwitchEmitter>& type) {
    type.Base<Behaviour>();
    type.Field("EventName", &AudioSwitchEmitter::EventName);
    type.Field("Selection", &AudioSwitchEmitter::Selection);
    type.Field("Target", &AudioSwitchEmitter::Target);
    type.Method("Emit", &AudioSwitchEmitter::Emit);
}

void AudioSwitchEmitter::Start() {
    // A target that is already set is kept; otherwise the level controller must exist by now.
    if (!Target) Target = LevelController::get_Instance()->GetGameObject();
}

void AudioSwitchEmitter::Emit() { Audio::SetSwitch(EventName, Selection, Target); }

void LevelSoundStopper::Describe(TypeBuilder<LevelSoundStopper>& type) {
    type.Base<Behaviour>();
    type.State("RotatorSound", &LevelSoundStopper::RotatorSound);
    type.Method("StopLevelSound", &LevelSoundStopper::StopLevelSound);
}

void LevelSoundStopper::Start() { RotatorSound = Scene::FindObjectOfType<game::RotatorSound>(); }

void LevelSoundStopper::StopLevelSound() {
    LevelAudioController::OfLevel()->StopAll();
    // The search in `Start` may have found nothing, and then just the level's sounds stop.
    if (RotatorSound) RotatorSound->Stop();
}

}  // namespace game
