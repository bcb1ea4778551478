#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/presentation/animation/RealtimeAnimationPlayer.h"
#include "game/presentation/sound/AnimationSoundGroup.h"
#include "game/presentation/sound/AudioManagerBootstrap.h"
#include "game/presentation/sound/LevelAudioController.h"
#include "game/presentation/sound/MusicController.h"
#include "game/presentation/sound/MusicDucker.h"
#include "game/presentation/sound/NoteTableRegistry.h"
#include "game/presentation/sound/NumberedSoundEvent.h"
#include "game/presentation/sound/ParameterFades.h"
#include "game/presentation/sound/PoweredLoopSound.h"
#include "game/presentation/sound/RotatorSounds.h"
#include "game/presentation/sound/SoundCommands.h"

namespace game {

void RegisterPresentationTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Components, by topic.

    // Animation
    types.Add<RealtimeAnimationPlayer>();

    // Sound
    types.Add<AnimationSoundGroup>();
    types.Add<AudioManagerBootstrap>();
    types.Add<MusicController>();
    types.Add<MusicDucker>();
    types.Add<NoteTableRegistry>();
    types.Add<NumberedSoundEvent>();
    types.Add<AudioParameterFade>();
    types.Add<LayeredSoundStack>();
    types.Add<PoweredLoopSound>();
    types.Add<RotatorAlignSound>();
    types.Add<RotatorSound>();
    types.Add<SoundEventRelay>();
    types.Add<AudioSwitchEmitter>();
    types.Add<LevelSoundStopper>();
}

}  // namespace game
