/*
 * Turns the end of an accepted touch into an activation, which calls two hooks in a fixed order;
 * whether activation is possible is asked when a touch is offered, and not again when it ends.
 */
#include "game/flow/activation/ActivatableTarget.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void ActivatableTarget::Describe(TypeBuilder<ActivatableTarget>& type) { type.Base<TouchTarget>(); }

ActivatableTarget::ActivatableTarget() {
    AcceptsTaps = true;
    AcceptsDrags = false;
    YieldsOnDrag = true;
}

bool ActivatableTarget::CanAcceptTouch(const TouchRecord& touch) {
    // The base decides first, so CanActivate is asked only about touches that the base accepts.
    return TouchTarget::CanAcceptTouch(touch) && CanActivate();
}

void ActivatableTarget::OnTouchEnded(const TouchRecord& touch) { Activate(touch); }

void ActivatableTarget::Activate(const TouchRecord& /*touch*/) {
    OnActivatedFirst();
    OnActivatedSecond();
}

}  // namespace game
