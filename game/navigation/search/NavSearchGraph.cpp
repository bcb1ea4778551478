/*
 * Searches a graph of brushes, either for the shortest route with A* or by flooding outwards from
 * one brush. Init makes the nodes and BuildEdges their links; after that BeginSearch with
 * StepSearch, or FloodFill with FloodFillStep, can spread the work over several calls by a budget.
 * Both kinds of run share the Parent and Closed marks, the Discovered list and Running, so only
 * one can be under way at a time. Each begins with Reset, which removes the marks of the run
 * before.
 */
#include "game/navigation/search/NavSearchGraph.h"

#include <algorithm>
#include <bit>

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFillBudget = 10000;

std::optional<NavSearchNode> CopyOf(const NavSearchNode* node) { return node ? std::optional(*node) : std::nullopt; }

void DrawMarker(const NavSearchNode* node, const Color& color) {
    if (!node || !node->Brush) return;
    Gizmos::SetColor(color);
    Gizmos::DrawSphere(node->Brush->GetTransform().Position(), 0.2f);
}

void DrawRoute(const NavSearchGraph::NodeList& route) {
    constexpr Vector3 kLift{0, 0.1f, 0};
    Gizmos::SetColor(Color::Yellow());
    for (std::size_t i = 1; i < route.size(); ++i) {
        if (!route[i - 1]->Brush || !route[i]->Brush) continue;
        Gizmos::DrawLine(route[i - 1]->Brush->GetTransform().Position() + kLift,
                         route[i]->Brush->GetTransform().Position() + kLift);
    }
}

void DrawVisited(const NavSearchGraph::NodeList& visited) {
    for (const NavSearchNode* node : visited) {
        if (!node->Brush) continue;
        const Vector3 from = node->Brush->GetTransform().Position() + node->Brush->WorldUp() / 4;
        for (const NavSearchEdge& edge : node->Edges) {
            if (!edge.Target->Brush) continue;
            const bool seen = std::ranges::find(visited, edge.Target) != visited.end();
            Gizmos::SetColor(seen ? Color::Green() : Color::Gray());
            Gizmos::DrawLine(from, edge.Target->Brush->GetTransform().Position());
        }
    }
}

}  // namespace

void NavSearchNode::Describe(TypeBuilder<NavSearchNode>& type) {
    type.State("Brush", &NavSearchNode::Brush);
    type.State("Position", &NavSearchNode::Position);
    type.State("F", &NavSearchNode::F);
    type.State("G", &NavSearchNode::G);
    type.State("H", &NavSearchNode::H);
}

void NavSearchNode::Init(NavBrushComponent& brush) {
    Brush = brush;
    // Distances are measured on screen, between the centres of the brushes' rectangles, and not in
    // the world.
    Position = Vector3::From(brush.ScreenRect.Center());
    Edges = {};
}

void NavSearchGraph::Describe(TypeBuilder<NavSearchGraph>& type) {
    type.State("EdgesUsed", &NavSearchGraph::EdgesUsed);
    type.State("Running", &NavSearchGraph::Running);
    type.State("Mask", &NavSearchGraph::Mask);
    // Copies, since the graph points into its nodes.
    type.Property("Nodes", [](NavSearchGraph& graph) { return graph.Nodes; });
    type.Property("Start", [](NavSearchGraph& graph) { return CopyOf(graph.Start); });
    type.Property("Goal", [](NavSearchGraph& graph) { return CopyOf(graph.Goal); });
    type.Property("Path", [](NavSearchGraph& graph) {
        std::vector<NavSearchNode> path;
        for (const NavSearchNode* node : graph.Path) path.push_back(*node);
        return path;
    });
    type.Property("DebugEnabled", &NavSearchGraph::get_DebugEnabled);
}

void NavSearchGraph::Init(std::span<const Ref<NavBrushComponent>> brushes) {
    Clear();
    // Sized before any address is taken: NodeOf and the edges point into Nodes, so it must not be
    // resized while they are in use.
    Nodes.resize(brushes.size());
    Discovered.reserve(brushes.size());
    for (std::size_t i = 0; i < brushes.size(); ++i) {
        Nodes[i].Init(*brushes[i]);
        NodeOf[brushes[i]->GetInstanceId()] = &Nodes[i];
    }
}

void NavSearchGraph::Clear() {
    // Must run before the nodes are cleared, because it writes to those listed in Discovered.
    Reset();
    Running = false;
    Start = Goal = nullptr;
    Nodes.clear();
    NodeOf.clear();
}

void NavSearchGraph::BuildEdges() {
    // The nodes point into the pool, so it must not grow while it is filled.
    std::size_t linkEnds = 0;
    for (const NavSearchNode& node : Nodes) {
        if (node.Brush) node.Brush->ForEachLink([&](NavConnectionPoint&, NavConnection&) { ++linkEnds; });
    }
    // The count includes links whose far brush has no node, so it is an upper bound. With 300 link
    // ends and a pool of 200, the pool grows to 600. That invalidates the old spans, but the loop
    // below gives each node a new one.
    if (EdgePool.size() < linkEnds) EdgePool.resize(linkEnds * 2);

    EdgesUsed = 0;
    for (NavSearchNode& node : Nodes) {
        const std::size_t first = EdgesUsed;
        if (node.Brush) {
            node.Portal = node.Brush->HasPartneredPoint();
            node.Brush->ForEachLink([&](NavConnectionPoint& point, NavConnection& link) {
                NavSearchNode* target = FindNode(point.BrushAcross(link));
                // The edge keeps the link's address, so Allows is asked during the search and sees
                // later changes to the link. The length is fixed here.
                if (target) NextEdge() = {target, &link, Vector3::Distance(target->Position, node.Position)};
            });
        }
        // A node's edges lie side by side in the pool: if the first node adds three, it gets
        // entries 0 to 2 and the next node begins at 3.
        node.Edges = std::span(EdgePool).subspan(first, EdgesUsed - first);
    }
}

NavSearchEdge& NavSearchGraph::NextEdge() { return EdgePool[EdgesUsed++]; }

NavSearchNode* NavSearchGraph::FindNode(const Ref<NavBrushComponent>& brush) const {
    const auto found = brush ? NodeOf.find(brush->GetInstanceId()) : NodeOf.end();
    return found != NodeOf.end() ? found->second : nullptr;
}

NavSearchNode& NavSearchGraph::RequireNode(const Ref<NavBrushComponent>& brush) const {
    NavSearchNode* node = FindNode(brush);
    if (!node) throw ArgumentError(Format("The brush {} was not active when navigation was built", brush));
    return *node;
}

// Only nodes in Discovered carry marks, so the work depends on the size of the last run and not of
// the graph. Old costs stay behind and are overwritten when a search discovers the node again.
void NavSearchGraph::Reset() {
    for (NavSearchNode* node : Discovered) {
        node->Parent = nullptr;
        node->Closed = false;
    }
    Discovered.clear();
    NextToFill = 0;
    Open.clear();
    Path.clear();
    if (Visited) Visited->clear();
}

void NavSearchGraph::Begin(NavSearchNode& start, NavSearchNode* goal, LinkFlags mask) {
    Running = true;
    Start = &start;
    Goal = goal;
    Mask = mask;
    Discover(start, nullptr);
}

// Order is the node's index in Discovered, by which PopCheapest gets from a heap key back to the
// node.
void NavSearchGraph::Discover(NavSearchNode& node, NavSearchNode* parent) {
    node.Parent = parent;
    node.Order = static_cast<std::uint32_t>(Discovered.size());
    Discovered.push_back(&node);
}

// A walker crosses a portal by its partner link, so no route leads through one.
std::span<const NavSearchEdge> NavSearchGraph::ExitsOf(const NavSearchNode& node) const {
    // Only the exits are withheld, so a portal can still be reached as the goal, and a search that
    // starts on one can leave it.
    return IsPortalNode(node) && &node != Start ? std::span<const NavSearchEdge>() : node.Edges;
}

bool NavSearchGraph::CanFollow(const NavSearchEdge& edge) const {
    return !edge.Target->Closed && edge.Connection->Allows(Mask);
}

void NavSearchGraph::BeginSearch(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to, LinkFlags mask) {
    Reset();
    Running = false;
    if (!from || !to) {
        Log::Warning("A path search needs a brush at both ends");
        Log::Info(Format("It was to lead from {} to {}", from, to));
        return;
    }
    NavSearchNode& start = RequireNode(from);
    // Sets Goal, which the estimate below needs. A brush without a node throws before Running is
    // set.
    Begin(start, &RequireNode(to), mask);
    start.G = 0;
    start.F = start.H = Vector3::Distance(Goal->Position, start.Position);
    Enqueue(start);
}

// One unit of budget takes one node from the heap. The call that ends the search returns true,
// with an empty Path if there is no route. False means that the budget ran out or that no search
// is running; Running tells which.
bool NavSearchGraph::StepSearch(int budget) {
    for (; Running && budget > 0; --budget) {
        NavSearchNode* node = PopCheapest();
        if (!node) {
            Log::Info("The search ran out of brushes before it reached its goal");
            Running = false;
            return true;
        }
        if (Visited) Visited->push_back(node);
        // Tested when the node is taken from the heap and not when it is discovered, since a
        // cheaper way to it may turn up in between.
        if (node == Goal) {
            BuildPath();
            Running = false;
            return true;
        }
        node->Closed = true;
        for (const NavSearchEdge& edge : ExitsOf(*node)) {
            if (CanFollow(edge)) UpdateCosts(*edge.Target, *node, edge.Length);
        }
    }
    return false;
}

void NavSearchGraph::UpdateCosts(NavSearchNode& node, NavSearchNode& parent, float stepLength) {
    const float g = parent.G + stepLength;
    // No Parent means not yet discovered. The start has none either, but it is closed before its
    // edges are followed, so CanFollow keeps it out.
    if (!node.Parent) {
        // A straight line in the space of the edge lengths is never longer than the route that
        // remains, so closed nodes need no reopening.
        node.H = Vector3::Distance(Goal->Position, node.Position);
        Discover(node, &parent);
    } else if (g + node.H < node.F) {
        // A parent at G 3 and a step of 2 give g 5; with H 4 the total of 9 beats an old F of 10.
        // The node is queued again, and its old entry stays in the heap.
        node.Parent = &parent;
    } else {
        return;
    }
    node.G = g;
    node.F = g + node.H;
    Enqueue(node);
}

// Floats that are not negative order as their bits do, so one integer compares by cost and then by age.
void NavSearchGraph::Enqueue(const NavSearchNode& node) {
    // An F of 1.0 has the bits 3F800000 and sorts below 2.0 with 40000000. At equal F the lower
    // Order, the node discovered earlier, comes out first.
    Open.push_back(std::uint64_t{std::bit_cast<std::uint32_t>(node.F)} << 32 | node.Order);
    std::ranges::push_heap(Open, std::greater());
}

NavSearchNode* NavSearchGraph::PopCheapest() {
    while (!Open.empty()) {
        std::ranges::pop_heap(Open, std::greater());
        NavSearchNode* node = Discovered[static_cast<std::uint32_t>(Open.back())];
        Open.pop_back();
        // A closed node is a leftover entry from before its cost fell.
        if (!node->Closed) return node;
    }
    return nullptr;
}

// Follows the parents backwards, so Path holds the goal first and the start last.
void NavSearchGraph::BuildPath() {
    for (const NavSearchNode* node = Goal; node; node = node->Parent) Path.push_back(node);
}

// Refuses to start during a search because Reset would wipe the marks it depends on. It returns
// false for an empty graph, and also when the budget runs out, in which case Running stays true.
bool NavSearchGraph::FloodFill(Ref<NavBrushComponent> brush, LinkFlags mask, const NavBrushVisitor& visitor) {
    if (Nodes.empty()) return false;
    if (Running) throw InvalidOperationError("A flood fill cannot start while a search is running");
    Reset();
    Begin(RequireNode(brush), nullptr, mask);
    return FloodFillStep(kFillBudget, visitor);
}

// Goes breadth first, with Discovered as the queue and NextToFill as its head. Noticing the end
// takes a turn of its own, so a fill of three brushes needs a budget of 4.
bool NavSearchGraph::FloodFillStep(int budget, const NavBrushVisitor& visitor) {
    for (; Running && budget > 0; --budget) {
        if (NextToFill == Discovered.size()) {
            Running = false;
            return true;
        }
        NavSearchNode& node = *Discovered[NextToFill++];
        if (Visited) Visited->push_back(&node);
        node.Closed = true;
        visitor(*node.Brush);
        for (const NavSearchEdge& edge : ExitsOf(node)) {
            if (CanFollow(edge) && !edge.Target->Parent) Discover(*edge.Target, &node);
        }
    }
    return false;
}

// Switching it on again keeps the nodes recorded so far; switching it off discards them and stops
// the recording.
void NavSearchGraph::SetDebug(bool on) {
    if (!on) {
        Visited.reset();
    } else if (!Visited) {
        Visited.emplace();
    }
}

void NavSearchGraph::OnDrawGizmos() const {
    DrawRoute(Path);
    if (Visited) DrawVisited(*Visited);
    DrawMarker(Start, Color::Cyan());
    DrawMarker(Goal, Color::Magenta());
}

}  // namespace game
