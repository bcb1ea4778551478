/*
 * Starts sequences or an action list from the Start callback, with nothing to trigger them but the
 * scene itself. All three components ask for the same phase, kStartSequences, so none of them may
 * count on running before another.
 */
#include "game/flow/activation/StartSequences.h"

#include "engine/Scripting.h"
#include "game/PhaseOrder.h"
#include "game/flow/sequences/ActionListComponent.h"

namespace game {

using namespace engine;

void SequenceOnStart::Describe(TypeBuilder<SequenceOnStart>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Start, PhaseOrder::kStartSequences);
    type.Field("Sequence", &SequenceOnStart::Sequence);
}

void SequenceOnStart::Start() { Sequence.StartOn(*this); }

void DualStartSequence::Describe(TypeBuilder<DualStartSequence>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Start, PhaseOrder::kStartSequences);
    type.Field("RunFirstChannel", &DualStartSequence::RunFirstChannel);
    type.Field("RunSecondChannel", &DualStartSequence::RunSecondChannel);
    type.Field("FirstUsesAlternate", &DualStartSequence::FirstUsesAlternate);
    type.Field("SecondUsesAlternate", &DualStartSequence::SecondUsesAlternate);
    type.Field("UseOverride", &DualStartSequence::UseOverride);
    type.Field("FirstSequence", &DualStartSequence::FirstSequence);
    type.Field("SecondSequence", &DualStartSequence::SecondSequence);
    type.Field("FirstAlternate", &DualStartSequence::FirstAlternate);
    type.Field("OverrideSequence", &DualStartSequence::OverrideSequence);
    type.Field("SecondAlternate", &DualStartSequence::SecondAlternate);
}

// The override replaces the first channel only, and the second is decided separately. With
// UseOverride and RunSecondChannel on and RunFirstChannel off, the override and one of the second
// channel's sequences start. FirstUsesAlternate has no effect while the override is on.
void DualStartSequence::Start() {
    if (UseOverride) {
        OverrideSequence.StartGuardedOn(*this);
    } else if (RunFirstChannel) {
        (FirstUsesAlternate ? FirstAlternate : FirstSequence).StartGuardedOn(*this);
    }
    if (RunSecondChannel) (SecondUsesAlternate ? SecondAlternate : SecondSequence).StartGuardedOn(*this);
}

void ActionListOnStart::Describe(TypeBuilder<ActionListOnStart>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Start, PhaseOrder::kStartSequences);
    type.Field("List", &ActionListOnStart::List);
}

// The list has to be set, as there is no check for an empty reference here.
void ActionListOnStart::Start() { List->Run(); }

}  // namespace game
