/*
 * Answers whether moving a mechanism would carry the player along, by testing whether the brushes
 * concerned hang below the mechanism, or one of its extra objects, in the transform tree. `Init`
 * fills the references that are still unset and should run first, since without a player the
 * answer is false.
 */
#include "game/mechanisms/rotation/MechanismOccupancyCheck.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/CarrierWalker.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

void MechanismOccupancyCheck::Describe(TypeBuilder<MechanismOccupancyCheck>& type) {
    type.Field("Player", &MechanismOccupancyCheck::Player);
    type.Field("Mechanism", &MechanismOccupancyCheck::Mechanism);
    type.Field("ExtraObjects", &MechanismOccupancyCheck::ExtraObjects);
    type.Field("Carrier", &MechanismOccupancyCheck::Carrier);
}

void MechanismOccupancyCheck::Init(GameObject& mechanism) {
    if (!Player) {
        LevelController::get_Instance()->FindPlayerObject();
        // If there is no player object yet, `Player` stays unset.
        if (const Ref<GameObject> object = LevelController::get_PlayerObject()) {
            Player = object->GetComponent<PlayerCharacter>();
        }
    }
    if (!Mechanism) Mechanism = mechanism;
    if (!Carrier) Carrier = Scene::FindObjectOfType<CarrierWalker>();
}

bool MechanismOccupancyCheck::IsOccupied() const {
    if (!Player) return false;
    const Ref<NavBrushComponent> current = Player->get_CurrentBrush();
    if (!current) return false;
    // The upcoming brush counts too, because a player in mid-step would otherwise arrive on a part
    // that has begun to move. It may be null, which `Moves` answers with false.
    if (Moves(current) || Moves(Player->GetUpcomingBrush())) return true;

    // The carrier's brushes need not hang below the mechanism, so for a rider the brush under the
    // carrier is tested as well.
    const bool riding = Carrier && current->GetTransform().IsChildOf(Carrier->GetTransform());
    return riding && Moves(Carrier->get_CurrentBrush());
}

void MechanismOccupancyCheck::AddObject(Ref<GameObject> object) {
    if (std::find(ExtraObjects.begin(), ExtraObjects.end(), object) == ExtraObjects.end()) {
        ExtraObjects.push_back(object);
    }
}

void MechanismOccupancyCheck::RemoveObject(Ref<GameObject> object) { std::erase(ExtraObjects, object); }

bool MechanismOccupancyCheck::Moves(Ref<NavBrushComponent> brush) const {
    if (!brush) return false;
    const auto holdsBrush = [&](const Ref<GameObject>& object) {
        // Null entries in the list are passed over.
        return object && brush->GetTransform().IsChildOf(object->GetTransform());
    };
    return holdsBrush(Mechanism) || std::any_of(ExtraObjects.begin(), ExtraObjects.end(), holdsBrush);
}

}  // namespace game
