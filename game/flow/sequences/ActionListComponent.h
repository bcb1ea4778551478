#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace game {

/// A sequence with an object of its own, so that other components and steps can refer to it.
class ActionListComponent : public engine::Behaviour {
public:
    static constexpr const char* GizmoIcon = "ActionList";

    static void Describe(engine::TypeBuilder<ActionListComponent>& type);

    ActionSequence Sequence;

    /// Starts the sequence and returns.
    void Run();
    /// The sequence, for a caller that waits on it. It ends early when this component is destroyed.
    engine::Routine RunRoutine();

    void OnDrawGizmos() override;
};

/// Runs its sequence whenever a level event is raised.
class LevelEventActionList : public ActionListComponent {
public:
    static void Describe(engine::TypeBuilder<LevelEventActionList>& type);

    LevelEventKind EventKind = LevelEventKind::LevelExit;

    void Start() override;
};

}  // namespace game
