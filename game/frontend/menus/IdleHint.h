#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class DraggableMechanism;
class FadingSwitch;
class LogicGateTrigger;
class PlayerCharacter;

/// Fades in a hint to walk when the player stands still too long, and, once armed, a hint to turn a mechanism.
class IdleHint : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<IdleHint>& type);

    bool IsArmed = false;    ///< until it is, the first hint can only appear
    float LastWalkTime = 0;  ///< game time
    float LastDragTime = 0;  ///< of the last drag while the first condition was off
    engine::Ref<PlayerCharacter> Player;
    engine::Ref<LogicGateTrigger> FirstCondition;
    engine::Ref<LogicGateTrigger> SecondCondition;
    float Delay = 0;  ///< idle seconds before a hint shows
    engine::Ref<DraggableMechanism> Mechanism;
    engine::Ref<FadingSwitch> FirstHint;
    engine::Ref<FadingSwitch> SecondHint;

    void Start() override;
    void Update() override;
    void Arm() { IsArmed = true; }
};

}  // namespace game
