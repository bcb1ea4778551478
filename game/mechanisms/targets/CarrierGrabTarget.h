#pragma once

#include <vector>

#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

class CarrierWalker;
class NavBrushComponent;

/// Lets the finger lead the carrier nearest to it. When that one cannot follow, the drag passes to the carrier that it
/// stands on, or to the one in its way. It sits on a child of its carrier.
class CarrierGrabTarget : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<CarrierGrabTarget>& type);

    engine::Ref<CarrierWalker> Carrier;  ///< default: the parent's, whose drag handle it then replaces
    float HandoverDistance = 1;          ///< level units between the finger and a carrier that has not set off

    std::vector<engine::Ref<CarrierGrabTarget>> AllGrabTargets;
    engine::Ref<CarrierGrabTarget> Selected;  ///< whose carrier the finger on this target is leading
    bool Active = false;
    engine::Vector3 ScreenOffset;  ///< pixels from the finger to the carrier when it was grabbed
    engine::Vector3 FingerPoint;
    engine::Ref<NavBrushComponent> RememberedBrush;  ///< where the led carrier stood; null once it has set off
    int HandoverCountdown = 0;                       ///< frames

    /// In the view plane, to a screen point.
    engine::Ref<CarrierGrabTarget> FindNearest(float x, float y) const;

    bool get_OverridesScreenTargets() override { return true; }
    void OnTouchBegan(const TouchRecord& touch) override;
    void OnTouchMoved(const TouchRecord& touch) override;
    void OnTouchEnded(const TouchRecord& touch) override;
    void OnTouchCancelled(const TouchRecord& touch) override;

    void Start() override;
    void Update() override;

private:
    void Lead(CarrierWalker& led);
    void HandOver(CarrierWalker& stuck);
};

}  // namespace game
