#pragma once

#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

class NavBrushComponent;

/// Scenery that sends the player to a brush when it is tapped, such as a doorway.
class WalkTargetPoint : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<WalkTargetPoint>& type);

    engine::Ref<NavBrushComponent> LinkedBrush;
    engine::Vector3 Facing;  ///< local

    /// Whether `Facing` runs against the direction, that is, towards whoever looks along it.
    bool FacesAway(const engine::Vector3& viewDirection) const;

    bool get_ShowsTouchIndicator() override { return false; }
    void OnTouchEnded(const TouchRecord& touch) override;
    void OnDrawGizmos() override;
};

}  // namespace game
