#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes every component of the game known to the engine.
void RegisterGameTypes(engine::TypeRegistry& types);

void RegisterFlowTypes(engine::TypeRegistry& types);
void RegisterNavigationTypes(engine::TypeRegistry& types);
void RegisterMechanismTypes(engine::TypeRegistry& types);
void RegisterPresentationTypes(engine::TypeRegistry& types);
void RegisterFrontendTypes(engine::TypeRegistry& types);
void RegisterDevtoolTypes(engine::TypeRegistry& types);

}  // namespace game
