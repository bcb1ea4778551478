#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"

namespace game {

void RegisterFrontendTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Components, by topic.
}

}  // namespace game
