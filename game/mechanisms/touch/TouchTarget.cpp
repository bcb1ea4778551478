/*
 * Exposes a target's switches to the engine and gives the default rule by which a target takes or
 * refuses a touch.
 */
#include "game/mechanisms/touch/TouchTarget.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void TouchTarget::Describe(TypeBuilder<TouchTarget>& type) {
    type.Base<Behaviour>();
    type.Field("Enabled", &TouchTarget::Enabled);
    type.Field("AcceptsTaps", &TouchTarget::AcceptsTaps);
    type.Field("AcceptsDrags", &TouchTarget::AcceptsDrags);
    type.Field("YieldsOnDrag", &TouchTarget::YieldsOnDrag);
    type.Field("ShowsTouchIndicator", &TouchTarget::ShowsTouchIndicator);
    type.Field("SingleTapOnly", &TouchTarget::SingleTapOnly);
    type.Method("Enable", &TouchTarget::Enable);
    type.Method("Disable", &TouchTarget::Disable);
}

// An inactive object, a disabled component and a cleared `Enabled` each refuse on their own,
// before the kind of touch matters.
bool TouchTarget::CanAcceptTouch(const TouchRecord& touch) {
    if (!GetGameObject().IsActiveInHierarchy() || !IsEnabled() || !Enabled) return false;
    // A `TapCount` of 2 is refused here; a drag has 0, so it passes on to `AcceptsDrags`.
    if (SingleTapOnly && touch.TapCount > 1) return false;
    return touch.get_IsTap() ? AcceptsTaps : AcceptsDrags;
}

}  // namespace game
