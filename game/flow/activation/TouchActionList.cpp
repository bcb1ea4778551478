/*
 * Starts a sequence when a touch ends, once or each time, and then plays an optional animation.
 */
#include "game/flow/activation/TouchActionList.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"

namespace game {

using namespace engine;

void TouchActionList::Describe(TypeBuilder<TouchActionList>& type) {
    type.Base<TouchTarget>();
    type.Field("ClipAnimation", &TouchActionList::ClipAnimation);
    type.Field("Sequence", &TouchActionList::Sequence);
    type.Field("Repeatable", &TouchActionList::Repeatable);
    type.Field("Used", &TouchActionList::Used);
    type.Method("RunActions", &TouchActionList::RunActions);
}

void TouchActionList::OnTouchEnded(const TouchRecord& /*touch*/) {
    if (Used) return;
    RunActions();
    if (ClipAnimation) ClipAnimation->Play();
}

// Used is set before the sequence starts, so a touch that ends from then on is ignored. Only
// touches are stopped by it: a direct call runs the sequence again.
void TouchActionList::RunActions() {
    if (!Repeatable) Used = true;
    Sequence.StartOn(*this);
}

}  // namespace game
