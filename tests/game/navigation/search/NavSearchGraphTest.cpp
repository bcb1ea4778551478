/*
 * Compares the navigation graph with two slow but simple searches on random grids of brushes.
 * BruteForceCosts finds which brushes can be reached and at what least cost, which checks the
 * flood fill and the cost of a path. ListSearch finds the exact route, including the choice
 * between equally good ones. Both take their steps from ForEachStep, so the rule for passable
 * links stands in one place.
 */
#include <map>
#include <random>

#include "tests/game/navigation/Layout.h"

namespace {

using namespace engine;
using namespace game;
using test::Layout;
using Brush = const NavBrushComponent*;

// The straight distance on screen serves both as the cost of a step and as the estimate to the
// goal. It can't exceed the cost of a real route, so A* finds the cheapest one.
float Cost(Brush a, Brush b) { return Vector2::Distance(a->ScreenRect.Center(), b->ScreenRect.Center()); }

template <class Visit>
void ForEachStep(Brush from, Brush start, LinkFlags mask, Visit visit) {
    // A brush with a partnered point can be reached but not passed through; only a search that
    // starts on it may leave it.
    if (from != start && from->HasPartneredPoint()) return;
    from->ForEachLink([&](NavConnectionPoint& point, NavConnection& link) {
        if (link.Allows(mask)) visit(point.BrushAcross(link).Get());
    });
}

/// The cost of every brush that can be reached, by relaxing every step until nothing improves.
std::map<Brush, float> BruteForceCosts(Brush start, LinkFlags mask) {
    std::map<Brush, float> costs{{start, 0}};
    for (bool improved = true; std::exchange(improved, false);) {
        // The loop runs over a copy because the visitor changes the map. Costs in the copy may be
        // out of date by then, but every improvement asks for another pass.
        for (const auto& [from, cost] : std::map(costs)) {
            ForEachStep(from, start, mask, [&, from = from, cost = cost](Brush to) {
                // An equal cost must not count as an improvement, or the passes would never end.
                if (costs.contains(to) && costs[to] <= cost + Cost(from, to)) return;
                costs[to] = cost + Cost(from, to);
                improved = true;
            });
        }
    }
    return costs;
}

/// A* on a plain list, where ties go to whichever brush was found first. Goal first.
std::vector<Brush> ListSearch(Brush start, Brush goal, LinkFlags mask) {
    std::map<Brush, float> g{{start, 0}};
    std::map<Brush, Brush> parent{{start, nullptr}};
    std::map<Brush, bool> closed;
    for (std::vector<Brush> open{start}; !open.empty();) {
        // The first of several equal brushes wins, and the list keeps the order in which they were
        // found. Removing entries in a way that reorders the list would change the routes.
        const auto best = std::ranges::min_element(open, {}, [&](Brush b) { return g[b] + Cost(goal, b); });
        const Brush from = *best;
        if (from == goal) break;
        open.erase(best);
        closed[from] = true;
        ForEachStep(from, start, mask, [&](Brush to) {
            const float cost = g[from] + Cost(to, from);
            // A closed brush is not opened again, and on a tie the earlier parent stays. The
            // totals are compared with the estimate included, so costs that differ by less than
            // float rounding can tie.
            if (closed[to] || (g.contains(to) && cost + Cost(goal, to) >= g[to] + Cost(goal, to))) return;
            if (!g.contains(to)) open.push_back(to);
            g[to] = cost;
            parent[to] = from;
        });
    }
    std::vector<Brush> route;
    // The start has a null parent, which ends the walk back. A goal that was never found gives an
    // empty route.
    for (Brush b = parent.contains(goal) ? goal : nullptr; b; b = parent[b]) route.push_back(b);
    return route;
}

TEST(NavSearchGraph, AgreesWithBruteForceOnRandomLayouts) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Layout level({-9, 0, 9});
        // Up to 100 brushes fill a grid ten wide, with about one place in five left empty. Odd
        // seeds use exact places, while even seeds shift each brush by up to 0.19.
        for (int i = 0; i < 100; ++i) {
            if (random() % 5 == 0) continue;
            const float jitter = seed % 2 ? 0 : static_cast<float>(random() % 20) / 100;  // the others are full of ties
            level.Add(Format("B{}", i), "Face", {float(i % 10) + jitter, 0, float(i / 10)},
                      random() % 12 ? "" : "components: {NavBrushComponent: {Kind: CarrierTrack}}");
        }
        level.Begin();
        const auto& brushes = level.Nav().Solver.Brushes;
        const auto any = [&] { return brushes[random() % brushes.size()]; };
        // Extra links between random brushes add shortcuts that the grid would not give. They are
        // made before BuildEdges so that the graph includes them.
        for (int i = 0; i < 2; ++i) NavConnectionPoint::Link(any()->Points[0], any()->Points[1], true);

        NavSearchGraph& graph = level.Nav().Graph;
        graph.BuildEdges();
        for (int query = 0; query < 30; ++query) {
            const auto from = any(), to = any();
            const LinkFlags mask = query % 2 ? kPlayerMask : kCarrierMask;
            const auto costs = BruteForceCosts(from.Get(), mask);

            std::size_t reached = 0;
            EXPECT_TRUE(graph.FloodFill(from, mask, [&](NavBrushComponent& brush) {
                EXPECT_TRUE(costs.contains(&brush));
                ++reached;
            }));
            // Each visited brush was found by brute force too, so a missed or repeated one shows
            // up in the count.
            EXPECT_EQ(reached, costs.size());

            graph.BeginSearch(from, to, mask);
            // The search runs in small slices, and the route must come out the same as from a
            // search in one go.
            while (!graph.StepSearch(7)) {
            }
            std::vector<Brush> route;
            for (const NavSearchNode* node : graph.get_Path()) route.push_back(node->Brush.Get());
            ASSERT_EQ(!route.empty(), costs.contains(to.Get()));
            if (route.empty()) continue;
            // The path starts with the goal, so its first node holds the cost of the whole route.
            EXPECT_NEAR(graph.get_Path().front()->G, costs.at(to.Get()), 1e-3f);
            EXPECT_EQ(route, ListSearch(from.Get(), to.Get(), mask));
        }
    }
}

}  // namespace
