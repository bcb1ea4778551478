#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
}

namespace game {

class DragHandle;
class DraggableMechanism;
class HintController;
class PlayerCharacter;
class PointMover;

/// Starts a mover a while after a piece has been left inside this object's collider.
class DelayedMoverZone : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DelayedMoverZone>& type);

    engine::Ref<DragHandle> Handle;
    engine::Ref<PointMover> Mover;
    float Delay = 2;  ///< seconds; taking the piece out ends the wait, picking it up does not

    bool Waiting = false;
    float EnteredAt = 0;

    void Update() override;
};

/// Plays a small show, once, when a piece is dropped inside this object's collider while the hints wait for it.
class HandleZoneSequence : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HandleZoneSequence>& type);

    engine::Ref<DragHandle> Handle;
    engine::Ref<engine::Animation> ZoneAnimation;
    engine::Ref<engine::GameObject> Reveal;  ///< active only while its own clip plays

    engine::Ref<HintController> Hints;
    bool Started = false;
    bool Finished = false;

    void Start() override;
    void Update() override;

private:
    engine::Routine Show();
};

/// Lets a handle's mechanism be moved only when a script allows it and the player stands still on level ground.
class InteractionGate : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<InteractionGate>& type);

    engine::Ref<DragHandle> Handle;
    engine::Ref<PlayerCharacter> Player;  ///< default: the level's
    bool Allowed = false;

    engine::Ref<DraggableMechanism> Mechanism;

    void Allow() { Allowed = true; }
    void Forbid() { Allowed = false; }

    void Start() override;
    void Update() override;
};

/// Grows to its height while a handle is held, and is flat otherwise.
class HeldHandleScaler : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HeldHandleScaler>& type);

    engine::Ref<DragHandle> Handle;
    float Factor = 0;

    engine::Vector3 BaseScale;

    void Start() override;
    void Update() override;
};

}  // namespace game
