/*
 * Switches an object off at its start if the loaded level's flag for its index is already set.
 * MarkFound just records the flag in LevelRegistry; the object itself stays active until a later
 * Start reads it.
 */
#include "game/flow/markers/Collectible.h"

#include "engine/Scripting.h"
#include "game/flow/level/LevelRegistry.h"

namespace game {

using namespace engine;

void Collectible::Describe(TypeBuilder<Collectible>& type) {
    type.Base<Behaviour>();
    type.Field("Index", &Collectible::Index);
    type.Method("MarkFound", &Collectible::MarkFound);
}

void Collectible::Start() {
    const bool found = LevelRegistry::get_Instance().IsCollectibleFound(LevelRegistry::GetLoadedLevelId(), Index);
    if (found) GetGameObject().SetActive(false);
}

void Collectible::MarkFound() {
    LevelRegistry::get_Instance().SetCollectibleFound(LevelRegistry::GetLoadedLevelId(), Index);
}

}  // namespace game
