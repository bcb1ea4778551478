#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class CarrierWalker;
class NavBrushComponent;
class PlayerCharacter;

/// Tells whether the player is on a mechanism, is about to step onto it, or rides a carrier that stands on it.
class MechanismOccupancyCheck {
public:
    static void Describe(engine::TypeBuilder<MechanismOccupancyCheck>& type);

    engine::Ref<PlayerCharacter> Player;
    engine::Ref<engine::GameObject> Mechanism;
    std::vector<engine::Ref<engine::GameObject>> ExtraObjects;  ///< count as part of the mechanism
    engine::Ref<CarrierWalker> Carrier;

    /// Finds whatever the scene has left unset.
    void Init(engine::GameObject& mechanism);
    bool IsOccupied() const;
    void AddObject(engine::Ref<engine::GameObject> object);
    void RemoveObject(engine::Ref<engine::GameObject> object);

private:
    bool Moves(engine::Ref<NavBrushComponent> brush) const;
};

}  // namespace game
