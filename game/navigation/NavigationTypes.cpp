#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/navigation/creatures/AmbientWanderer.h"
#include "game/navigation/creatures/FlyingFollower.h"
#include "game/navigation/creatures/LookAtPlayer.h"
#include "game/navigation/creatures/PlayerGestureHint.h"
#include "game/navigation/creatures/RigidbodyWatcher.h"
#include "game/navigation/creatures/ScriptedWalker.h"
#include "game/navigation/creatures/WanderArea.h"

namespace game {

void RegisterNavigationTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Components, by topic.

    // Creatures
    types.Add<AmbientWanderer>();
    types.Add<FlyingFollower>();
    types.Add<LookAtPlayer>();
    types.Add<PlayerGestureHint>();
    types.Add<RigidbodyWatcher>();
    types.Add<ScriptedWalker>();
    types.Add<WanderArea>();
    types.Add<WanderAreaPlane>();
}

}  // namespace game
