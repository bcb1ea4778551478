#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/presentation/animation/RealtimeAnimationPlayer.h"

namespace game {

void RegisterPresentationTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Components, by topic.

    // Animation
    types.Add<RealtimeAnimationPlayer>();
}

}  // namespace game
