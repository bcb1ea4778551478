/*
 * Sends the player from a menu to the level in `Target` through the registry, and clears the saved
 * checkpoint as soon as the portal starts.
 */
#include "game/flow/level/LevelPortal.h"

#include "engine/Scripting.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/frontend/widgets/LevelTitleCard.h"

namespace game {

using namespace engine;

void LevelPortal::Describe(TypeBuilder<LevelPortal>& type) {
    type.Base<Behaviour>();
    type.Field("Target", &LevelPortal::Target);
    type.Field("TitleCard", &LevelPortal::TitleCard);
    type.Method("Enter", &LevelPortal::Enter);
    type.Method("LoadTarget", &LevelPortal::LoadTarget);
}

void LevelPortal::Start() { CheckpointStore::Save(nullptr); }

void LevelPortal::Enter() { LoadTarget(); }

void LevelPortal::LoadTarget() { LevelRegistry::get_Instance().LoadLevel(Target); }

// Sets target and title together, so the card names the level that `Enter` loads. `TitleCard` must
// be assigned.
void LevelPortal::SetLevel(LevelId id) {
    Target = id;
    TitleCard->ShowLevel(id);
}

}  // namespace game
