#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/mechanisms/sound/MechanismSound.h"
#include "game/mechanisms/sound/MechanismSoundPresets.h"
#include "game/mechanisms/targets/TapEffectSpawner.h"

namespace game {

void RegisterMechanismTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Components, by topic.

    // Sound
    types.Add<MechanismSound>();
    types.Add<MechanismSoundPresets>();

    // Touch targets
    types.Add<TapEffect>();
    types.Add<TapEffectSpawner>();
}

}  // namespace game
