#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/devtools/drawing/DebugDraw.h"

namespace game {

void RegisterDevtoolTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Components, by topic.

    // Drawing
    types.Add<DebugDraw>();
}

}  // namespace game
