#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/navigation/brushes/NavConnection.h"

namespace game {

/// Points join only points of their own type. Any other number that is not negative makes a type of its own.
namespace PointType {
constexpr int kUnset = -1;
constexpr int kWalkway = 0;  ///< what the standard prefabs use
}  // namespace PointType

/// How a point's `DepthRule` is set whenever its brush is projected.
enum class DepthRuleMode {
    Manual = 0,     ///< left as it is
    Automatic = 1,  ///< on for a point in front of its brush's centre, except on stairs
    Always = 2,
};

/// A place on a brush's edge where a walker may step off. It sits on a direct child of the brush.
class NavConnectionPoint : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NavConnectionPoint>& type);

    engine::Ref<NavConnectionPoint> Partner;  ///< when set, it joins that point whatever the view, and no other
    int Type = PointType::kUnset;             ///< negative: the brush's `DefaultPointType`
    engine::Vector3 ProjectedPosition;        ///< level space
    engine::Vector2 ProjectedDirection;       ///< on screen, away from the brush's centre
    bool DepthRule = false;                   ///< refuses points that lie well behind it
    game::DepthRuleMode DepthRuleMode = game::DepthRuleMode::Automatic;
    std::vector<std::shared_ptr<NavConnection>> Connections;
    engine::Ref<NavBrushComponent> Brush;

    /// Makes `a` and `b`, which may be null, each other's partners; does nothing unless `link` is set.
    static void Link(engine::Ref<NavConnectionPoint> a, engine::Ref<NavConnectionPoint> b, bool link);

    void Init();
    engine::Ref<NavBrushComponent> get_Brush() const { return Brush; }
    /// For drawing: a fifth of the way in toward the brush, so that the two ends of a link stand apart.
    engine::Vector3 get_WorldPosition() const;
    /// Null when there is none.
    NavConnection* FindConnectionTo(engine::Ref<NavConnectionPoint> point) const;
    // Where one of this point's links leads; null when its far end has been destroyed.
    engine::Ref<NavConnectionPoint> PointAcross(const NavConnection& link) const {
        return link.Ends[link.Ends[0] == this ? 1 : 0];
    }
    engine::Ref<NavBrushComponent> BrushAcross(const NavConnection& link) const;

    void OnDrawGizmos() override;
};

}  // namespace game
