/*
 * Flips one shared hold on a group of walkers each time a touch ends.
 */
#include "game/flow/activation/WalkerHoldToggle.h"

#include "engine/Scripting.h"
#include "game/navigation/npcs/NpcWalker.h"

namespace game {

using namespace engine;

void WalkerHoldToggle::Describe(TypeBuilder<WalkerHoldToggle>& type) {
    type.Base<TouchTarget>();
    type.Field("Walkers", &WalkerHoldToggle::Walkers);
    type.Field("Holding", &WalkerHoldToggle::Holding);
    type.Method("HoldAll", &WalkerHoldToggle::HoldAll);
}

// Unlike a tap, this is no toggle: a second call leaves the walkers held. It also does not call
// StepBetween.
void WalkerHoldToggle::HoldAll() {
    for (const Ref<NpcWalker>& walker : Walkers) walker->Held = true;
    Holding = true;
}

void WalkerHoldToggle::OnTouchEnded(const TouchRecord& /*touch*/) {
    Log::Info("Toggling the hold on the walkers", this);
    // Holding starts as true, so the first tap releases the walkers, unless the field was changed.
    const bool hold = !Holding;
    for (const Ref<NpcWalker>& walker : Walkers) {
        walker->Held = hold;
        if (hold) walker->StepBetween();
    }
    Holding = hold;
}

}  // namespace game
