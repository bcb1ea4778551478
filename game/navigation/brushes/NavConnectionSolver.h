#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "game/navigation/brushes/NavConnection.h"

namespace engine {
class Transform;
}

namespace game {

class NavBlocker;
class NavDisableBox;

enum class PickMode {
    Plain,   ///< for a character looking for the brush under it
    Strict,  ///< for a finger: leaves out brushes that are closed, face away or are hidden by scenery
};

/// A brush's place in the solver's nearest-first order.
struct NavBrushDepthEntry {
    static void Describe(engine::TypeBuilder<NavBrushDepthEntry>& type);

    float Depth = 0;
    engine::Ref<NavBrushComponent> Brush;
    bool Paired = false;      ///< already swept in this solve
    engine::Rect ScreenRect;  ///< a copy, so that a sweep rejects most brushes without touching them
};

/// Links the connection points that coincide on screen. Links between static brushes are made by the first solve and
/// kept; all others are made anew by each later one, which allocates nothing while the pool lasts.
class NavConnectionSolver {
public:
    static void Describe(engine::TypeBuilder<NavConnectionSolver>& type);

    /// Takes in the brushes, blockers and disable boxes that are active now. No others ever take part.
    void Init();
    bool IsInitialized() const { return initialized_; }
    const std::vector<engine::Ref<NavBrushComponent>>& get_Brushes() const { return Brushes; }

    void Solve();

    /// The brush that a level-space point means, among those at its depth or deeper; null when there is none. `radius`
    /// is added around every brush's rectangle.
    engine::Ref<NavBrushComponent> PickBrush(PickMode mode, const engine::Vector3& point, float radius) const;
    /// Replaces `found` with the brushes inside a box centred on `frame`, nearest first.
    void FindBrushesNear(const engine::Transform& frame, const engine::Vector3& size,
                         std::vector<engine::Ref<NavBrushComponent>>& found) const;

    /// Not symmetric: `a` is on the nearer brush.
    static bool CanConnect(const NavConnectionPoint& a, const NavConnectionPoint& b);
    static LinkFlags ConnectionFlags(const NavConnectionPoint& a, const NavConnectionPoint& b);
    /// Zero for depths less than 0.1 apart. That is not transitive, so the standard sorts must not be given it.
    static int CompareDepth(const NavBrushDepthEntry& x, const NavBrushDepthEntry& y);

    /// Logs and draws whether two points are linked, or could be.
    static void ExplainPair(NavConnectionPoint& a, NavConnectionPoint& b);
    void OnDrawGizmos() const;

    std::vector<std::shared_ptr<NavConnection>> Pool;  ///< permanent links, then transient ones, then spares
    int PermanentCount = 0;
    int TransientCount = 0;
    std::vector<engine::Ref<NavBrushComponent>> Brushes;
    std::vector<NavBrushDepthEntry> Entries;
    std::vector<std::size_t> DynamicEntries;  ///< where the brushes that can move are in `Entries`, ascending
    std::vector<engine::Ref<NavBlocker>> Blockers;
    std::vector<engine::Ref<NavDisableBox>> Boxes;
    bool Solved = false;
    int DynamicPairTests = 0;
    int StaticPairTests = 0;

private:
    void GatherBoxes();
    void ProjectBrushes();
    void SortEntries();
    void ReleaseConnections();
    void PairBrush(std::size_t index, std::size_t dynamicStart, bool firstSolve);
    void TryPairBrushes(NavBrushComponent& a, const NavBrushDepthEntry& other);
    void LinkFirstMatch(NavBrushComponent& a, NavBrushComponent& b);
    void LinkPartners(NavBrushComponent& brush, bool firstSolve);
    NavConnection& Connect(NavConnectionPoint& a, NavConnectionPoint& b);
    const std::shared_ptr<NavConnection>& TakeRecord(bool permanent);
    void ApplyCuts();

    static void DropRivalLinks(const NavConnectionPoint& a, NavConnectionPoint& b);
    static void Disconnect(NavConnection& link);

    bool initialized_ = false;
};

}  // namespace game
