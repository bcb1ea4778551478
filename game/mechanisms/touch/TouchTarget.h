#pragma once

#include "engine/math/Ray.h"
#include "engine/scene/Behaviour.h"
#include "game/mechanisms/touch/TouchRecord.h"

namespace game {

/// The base of everything that a touch can be delivered to. An object has at most one. The input manager finds it by a
/// collider on the same object on the pick layer, or because it has registered as a screen target.
class TouchTarget : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TouchTarget>& type);

    bool Enabled = true;  ///< takes touches at all; apart from the component's own switch
    bool AcceptsTaps = true;
    bool AcceptsDrags = false;
    bool YieldsOnDrag = true;
    bool ShowsTouchIndicator = true;
    bool SingleTapOnly = true;  ///< refuses the second and later taps of a multiple tap

    void Enable() { Enabled = true; }
    void Disable() { Enabled = false; }

    virtual bool get_ShowsTouchIndicator() { return ShowsTouchIndicator; }
    /// Whether a ray-cast hit on this target still counts when some screen target accepts the touch.
    virtual bool get_OverridesScreenTargets() { return false; }
    /// How far along the pick ray a screen target ranks.
    virtual float GetPickDistance(const TouchRecord& /*touch*/, const engine::Ray& /*ray*/) { return 0; }
    virtual bool CanAcceptTouch(const TouchRecord& touch);
    /// Asked when a tap turns into a drag. A target that yields loses the touch without a further call.
    virtual bool get_YieldsOnDrag(const TouchRecord& /*touch*/) { return YieldsOnDrag; }

    /// Also when the target takes over a touch that has been down for a while.
    virtual void OnTouchBegan(const TouchRecord& /*touch*/) {}
    virtual void OnTouchMoved(const TouchRecord& /*touch*/) {}
    virtual void OnTouchEnded(const TouchRecord& /*touch*/) {}
    virtual void OnTouchCancelled(const TouchRecord& /*touch*/) {}
    /// Some time after a single tap ended, once no second tap can follow.
    virtual void OnTap(const TouchRecord& /*touch*/) {}

    /// Where the touch indicator points.
    virtual engine::Vector3 GetTouchWorldPoint(const TouchRecord& /*touch*/) { return GetTransform().Position(); }
};

}  // namespace game
