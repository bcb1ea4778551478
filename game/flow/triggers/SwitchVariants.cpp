/*
 * Variants of the pressure switch: one takes its state from other switches instead of walkers, the
 * other offers two sequences to choose from.
 */
#include "game/flow/triggers/SwitchVariants.h"

#include <algorithm>

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void LogicGateTrigger::Describe(TypeBuilder<LogicGateTrigger>& type) {
    type.Base<PressureSwitch>();
    type.Field("Inputs", &LogicGateTrigger::Inputs);
    type.Field("Mode", &LogicGateTrigger::Mode);
}

// Replaces the walker check of the base class, so neither Release nor OffSequence is reached from
// here. When the inputs go off, a momentary gate only clears IsOn, ready to fire again, and a
// latched one stays on.
void LogicGateTrigger::Update() {
    if (AreInputsOn()) {
        if (!IsOn) OnTriggered();
    } else if (Momentary) {
        IsOn = false;
    }
}

bool LogicGateTrigger::AreInputsOn() const {
    const auto isOn = [](const Ref<PressureSwitch>& input) { return input->IsOn; };
    switch (Mode) {
        // With two inputs and one on, All gives false and Any true. Without inputs both give
        // false; All needs the extra test because all_of accepts an empty range.
        case LogicGateMode::All: return !Inputs.empty() && std::ranges::all_of(Inputs, isOn);
        case LogicGateMode::Any: return std::ranges::any_of(Inputs, isOn);
    }
    return false;
}

void SequenceChoiceSwitch::Describe(TypeBuilder<SequenceChoiceSwitch>& type) {
    type.Base<PressureSwitch>();
    type.Field("FirstSequence", &SequenceChoiceSwitch::FirstSequence);
    type.Field("SecondSequence", &SequenceChoiceSwitch::SecondSequence);
    type.Field("UseSecond", &SequenceChoiceSwitch::UseSecond);
    type.Method("SelectFirst", &SequenceChoiceSwitch::SelectFirst);
    type.Method("SelectSecond", &SequenceChoiceSwitch::SelectSecond);
}

}  // namespace game
