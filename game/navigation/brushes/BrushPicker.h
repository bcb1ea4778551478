#pragma once

#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "game/navigation/brushes/NavConnectionSolver.h"

namespace game {

/// One pick: is shown the brushes under a point of the view plane, nearest first, and keeps the best. A brush that the
/// player can reach beats one it cannot; then the one closest on screen wins, and of equally close ones the nearest.
class BrushPicker {
public:
    /// `point` is in level space.
    BrushPicker(PickMode mode, engine::Vector2 point);

    void Consider(NavBrushComponent& brush);
    engine::Ref<NavBrushComponent> Result() const;

private:
    bool CanBeTapped(const NavBrushComponent& brush);
    /// Also notes the walk target points on the way to the brush.
    bool IsHidden(const NavBrushComponent& brush);
    bool BeatsBest(const NavBrushComponent& brush) const;
    float ScreenDistance(const NavBrushComponent& brush) const;

    PickMode mode_;
    engine::Vector2 point_;
    engine::Ray ray_;
    std::optional<std::vector<engine::RaycastHit>> hits_;  ///< cast when first needed
    engine::Ref<NavBrushComponent> best_;
    engine::Ref<NavBrushComponent> walkTarget_;
};

}  // namespace game
