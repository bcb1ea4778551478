#pragma once

#include <vector>

#include "game/flow/triggers/PressureSwitch.h"

namespace game {

enum class LogicGateMode { All = 0, Any = 1 };

/// A switch that other switches press. Without inputs it stays off.
class LogicGateTrigger : public PressureSwitch {
public:
    static void Describe(engine::TypeBuilder<LogicGateTrigger>& type);

    std::vector<engine::Ref<PressureSwitch>> Inputs;
    LogicGateMode Mode = LogicGateMode::All;

    /// A gate needs no plate, so there is nothing to check.
    void Start() override {}
    void Update() override;

private:
    bool AreInputsOn() const;
};

/// A switch that runs one of two sequences in place of its `OnSequence`.
class SequenceChoiceSwitch : public PressureSwitch {
public:
    static void Describe(engine::TypeBuilder<SequenceChoiceSwitch>& type);

    ActionSequence FirstSequence;
    ActionSequence SecondSequence;
    bool UseSecond = false;

    void SelectFirst() { UseSecond = false; }
    void SelectSecond() { UseSecond = true; }

protected:
    ActionSequence& SequenceForPress() override { return UseSecond ? SecondSequence : FirstSequence; }
};

}  // namespace game
