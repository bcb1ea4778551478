#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/navigation/brushes/NavConnectionSolver.h"
#include "game/navigation/search/NavPathRequest.h"
#include "game/navigation/search/NavSearchGraph.h"

namespace game {

/// A level's navigation: relinks the brushes once moving geometry is at rest, serves path requests and picks brushes.
class NavManager : public engine::Behaviour {
public:
    /// How far apart on screen two linked points may drift and still count as joined.
    static constexpr float ConnectRadius = 0.316f;

    static void Describe(engine::TypeBuilder<NavManager>& type);

    bool DebugLog = false;
    std::vector<std::shared_ptr<NavPathRequest>> Requests;
    NavConnectionSolver Solver;
    NavSearchGraph Graph;
    int MoveCount = 0;
    bool Dirty = false;    ///< the links are stale
    float PickRadius = 0;  ///< added around every brush's rectangle when picking

    /// Whatever moves walkable geometry calls this first: no relink happens until an `EndMove`.
    void BeginMove(engine::Ref<engine::GameObject> mover);
    /// Ends the movement of every mover at once and asks for a relink. It needs no `BeginMove` before it.
    void EndMove();
    int get_MoveCount() const { return MoveCount; }

    void EnsureBuilt();
    /// Relinks now, and marks what the player can reach.
    void Refresh();
    void MarkReachable(engine::Ref<NavBrushComponent> brush);

    /// Requests are served in order and take two frames each. An answered one stays queued until it is removed.
    void AddRequest(std::shared_ptr<NavPathRequest> request);
    void RemoveRequest(const std::shared_ptr<NavPathRequest>& request);
    void CancelSearch(NavPathRequest& request);

    /// Whether a usable link joins the two whose ends are, right now, within `radius` of each other on screen.
    bool IsConnected(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to, float radius) const;
    /// The brush meant by a point in level space, or null. Brushes well in front of the point are left out.
    engine::Ref<NavBrushComponent> FindBrushAt(PickMode mode, const engine::Vector3& levelPoint) const;
    /// Replaces `found` with the brushes inside a box centred on `frame`.
    void FindBrushesNear(const engine::Transform& frame, const engine::Vector3& size,
                         std::vector<engine::Ref<NavBrushComponent>>& found);

    static void NotifyWalkers();
    static void NumberGroups();

    void ExplainPair(NavConnectionPoint& a, NavConnectionPoint& b) const { NavConnectionSolver::ExplainPair(a, b); }
    const std::optional<NavSearchGraph::NodeList>& get_VisitedNodes() const { return Graph.get_Visited(); }

    void Start() override { EnsureBuilt(); }
    void Update() override;
    void OnDrawGizmos() override;

private:
    static void OnBrushReached(NavBrushComponent& brush);

    void ServeRequest();
    void StartSearch(NavPathRequest& request);
    void FinishSearch(NavPathRequest& request);
};

}  // namespace game
