#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/navigation/brushes/NavConnection.h"

namespace game {

struct NavSearchNode;

struct NavSearchEdge {
    NavSearchNode* Target = nullptr;
    const NavConnection* Connection = nullptr;  ///< its flags are read during the search, since boxes change them
    float Length = 0;
};

struct NavSearchNode {
    static void Describe(engine::TypeBuilder<NavSearchNode>& type);

    void Init(NavBrushComponent& brush);

    engine::Ref<NavBrushComponent> Brush;
    engine::Vector3 Position;  ///< on screen when the graph was built; costs do not follow a brush that moves
    float F = 0;               ///< G + H
    float G = 0;               ///< cost from the start
    float H = 0;               ///< estimate to the goal
    NavSearchNode* Parent = nullptr;
    std::span<const NavSearchEdge> Edges;
    std::uint32_t Order = 0;  ///< how many nodes were discovered before it
    bool Closed = false;
    bool Portal = false;
};

using NavBrushVisitor = std::function<void(NavBrushComponent&)>;

/// The brushes and their links as a graph, with an A* search and a flood fill, of which one runs at a time. A brush
/// that is not in the graph, as a start or a goal, throws `ArgumentError`.
class NavSearchGraph {
public:
    using NodeList = std::vector<const NavSearchNode*>;

    static void Describe(engine::TypeBuilder<NavSearchGraph>& type);

    NavSearchGraph() = default;
    NavSearchGraph(const NavSearchGraph&) = delete;
    NavSearchGraph& operator=(const NavSearchGraph&) = delete;

    void Init(std::span<const engine::Ref<NavBrushComponent>> brushes);
    void Clear();
    /// Must run after a relink, before the next search or fill.
    void BuildEdges();

    /// A missing end is logged, and nothing runs.
    void BeginSearch(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to, LinkFlags mask);
    /// Expands at most `budget` nodes; true when that ended the search, with or without a route. Of equally promising
    /// nodes, the one discovered first is expanded first.
    bool StepSearch(int budget);
    void StopSearch() { Running = false; }
    /// Goal first; empty unless the last search found a route.
    const NodeList& get_Path() const { return Path; }

    /// Visits `brush` and what can be reached from it, breadth first. False when it is not finished: go on with
    /// `FloodFillStep`. Throws while a search is running.
    bool FloodFill(engine::Ref<NavBrushComponent> brush, LinkFlags mask, const NavBrushVisitor& visitor);
    bool FloodFillStep(int budget, const NavBrushVisitor& visitor);
    bool IsRunning() const { return Running; }

    void SetDebug(bool on);
    bool get_DebugEnabled() const { return Visited.has_value(); }
    /// Kept only while debugging is on.
    const std::optional<NodeList>& get_Visited() const { return Visited; }
    void OnDrawGizmos() const;

private:
    static bool IsPortalNode(const NavSearchNode& node) { return node.Portal; }

    NavSearchNode* FindNode(const engine::Ref<NavBrushComponent>& brush) const;
    NavSearchNode& RequireNode(const engine::Ref<NavBrushComponent>& brush) const;
    NavSearchEdge& NextEdge();
    void Reset();
    void Begin(NavSearchNode& start, NavSearchNode* goal, LinkFlags mask);
    void Discover(NavSearchNode& node, NavSearchNode* parent);
    void Enqueue(const NavSearchNode& node);
    NavSearchNode* PopCheapest();
    std::span<const NavSearchEdge> ExitsOf(const NavSearchNode& node) const;
    bool CanFollow(const NavSearchEdge& edge) const;
    void UpdateCosts(NavSearchNode& node, NavSearchNode& parent, float stepLength);
    void BuildPath();

    std::vector<NavSearchEdge> EdgePool;
    std::size_t EdgesUsed = 0;
    std::vector<NavSearchNode> Nodes;
    std::unordered_map<int, NavSearchNode*> NodeOf;  ///< by the brush's instance id
    std::vector<NavSearchNode*> Discovered;          ///< by `Order`; it is also the fill's queue
    std::size_t NextToFill = 0;
    std::vector<std::uint64_t> Open;  ///< the search's heap of (F, Order); a re-routed node is in it more than once
    std::optional<NodeList> Visited;
    bool Running = false;
    NavSearchNode* Start = nullptr;
    NavSearchNode* Goal = nullptr;
    LinkFlags Mask = LinkFlags::None;
    NodeList Path;
};

}  // namespace game
