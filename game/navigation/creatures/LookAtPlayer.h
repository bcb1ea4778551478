#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class ActionListComponent;
class FadingSwitch;
class PressureSwitch;

/// A creature that follows the player with its head, and reacts when it is spoken to or dismissed.
class LookAtPlayer : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LookAtPlayer>& type);

    engine::Ref<ActionListComponent> FirstRunActions;  ///< optional
    engine::Ref<ActionListComponent> RunActions;
    engine::Ref<FadingSwitch> FirstFade;
    engine::Ref<FadingSwitch> SecondFade;
    engine::Ref<engine::ParticleSystem> Particles;
    engine::Ref<engine::Transform> OrientedObject;
    engine::Ref<PressureSwitch> Switch;
    engine::Vector3 OrientEuler{-35.26439f, 225, 0};  ///< faces the camera
    bool Done = false;                                ///< it has run once
    engine::Ref<engine::Transform> Head;              ///< a bone whose -y points ahead and whose z points up
    float MaxTurnAngle = 0;
    bool LookDirect = false;        ///< at where the player is, and not where the player seems to be on screen
    engine::Vector3 RestDirection;  ///< in the space of its object's parent

    void TurnHead();
    engine::Routine Run();
    void Dismiss();
    void StopLevelSounds();

    void Start() override;
    void LateUpdate() override { TurnHead(); }

private:
    engine::Vector3 DirectionToPlayer() const;
};

}  // namespace game
