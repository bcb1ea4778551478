/*
 * Registers the game's component types area by area; a new area needs its own call here.
 */
#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterFlowTypes(types);
    RegisterNavigationTypes(types);
    RegisterMechanismTypes(types);
    RegisterPresentationTypes(types);
    RegisterFrontendTypes(types);
    RegisterDevtoolTypes(types);
}

}  // namespace game
