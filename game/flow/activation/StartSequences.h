#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace game {

class ActionListComponent;

/// Runs its sequence when the scene starts.
class SequenceOnStart : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SequenceOnStart>& type);

    ActionSequence Sequence;

    void Start() override;
};

/// Runs two sequences side by side when the scene starts, each chosen by flags.
class DualStartSequence : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DualStartSequence>& type);

    bool RunFirstChannel = true;
    bool RunSecondChannel = true;
    bool FirstUsesAlternate = false;
    bool SecondUsesAlternate = false;
    bool UseOverride = false;  ///< takes the first channel's place, even when that is off
    ActionSequence FirstSequence;
    ActionSequence SecondSequence;
    ActionSequence FirstAlternate;
    ActionSequence OverrideSequence;
    ActionSequence SecondAlternate;

    void Start() override;
};

/// Runs an action list when the scene starts.
class ActionListOnStart : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ActionListOnStart>& type);

    engine::Ref<ActionListComponent> List;

    void Start() override;
};

}  // namespace game
