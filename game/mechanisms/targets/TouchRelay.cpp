/*
 * Hands touches and the questions about them to the linked target, and answers no to those
 * questions when there is none.
 */
#include "game/mechanisms/targets/TouchRelay.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void TouchRelay::Describe(TypeBuilder<TouchRelay>& type) {
    type.Base<TouchTarget>();
    type.Field("Linked", &TouchRelay::Linked);
}

void TouchRelay::Start() {
    if (!Linked) return;
    // Copied once, so a later change of these flags on the linked target does not show here.
    AcceptsTaps = Linked->AcceptsTaps;
    AcceptsDrags = Linked->AcceptsDrags;
    YieldsOnDrag = Linked->YieldsOnDrag;
}

bool TouchRelay::CanAcceptTouch(const TouchRecord& touch) {
    const RecursionGuard guard;
    return Linked && Linked->CanAcceptTouch(touch);
}

bool TouchRelay::get_YieldsOnDrag(const TouchRecord& touch) {
    const RecursionGuard guard;
    return Linked && Linked->get_YieldsOnDrag(touch);
}

void TouchRelay::Forward(void (TouchTarget::*call)(const TouchRecord&), const TouchRecord& touch) {
    const RecursionGuard guard;
    // The call through the member pointer is still virtual, so the linked target's own override
    // runs.
    if (Linked) (*Linked.*call)(touch);
}

}  // namespace game
