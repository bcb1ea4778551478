/*
 * Times two parts of navigation: relinking brushes after some have moved, and searching for a path
 * through a maze. The scenes are put together as text, one Floor line to a brush.
 * SearchWithBoostGraph copies the links of the same maze into a Boost graph and searches between
 * the same two brushes. Both searches report a cost, so that their times can be compared for paths
 * of like quality.
 */
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <limits>
#include <map>
#include <random>

#include "bench/Allocations.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;

constexpr const char* kRigAndPlayer = "- {name: Rig, prefab: LevelRig}\n- {name: Player, prefab: Player}\n";

// Doubled braces come out as single ones, so Floor(2, -1) puts a face at [2, 0, -1].
std::string Floor(int x, int z, bool isStatic = true) {
    return Format("- {{prefab: Face, position: [{}, 0, {}], components: {{NavBrushComponent: {{IsStatic: {}}}}}}}\n", x,
                  z, isStatic);
}

/// A relink, reachability included, of a field of static brushes with 100 moving ones that shuttle along its edge.
void Relink(benchmark::State& state) {
    constexpr int kWidth = 50;
    constexpr int kMoving = 100;
    std::string scene = kRigAndPlayer;
    for (int i = 0; i < state.range(0); ++i) scene += Floor(i % kWidth, i / kWidth);
    // Static brushes fill rows from z = 0 upwards, moving ones from z = -1 downwards: moving brush
    // 70 stands at x = 20, z = -2.
    for (int i = 0; i < kMoving; ++i) scene += Floor(i % kWidth, -1 - i / kWidth, false);
    test::Stage stage(scene);
    stage.Step(2);

    NavManager& manager = *LevelController::get_NavManager();
    // Counts on the solver listing brushes in scene order, in which the moving ones come last.
    const std::span moving = std::span(manager.Solver.get_Brushes()).last(kMoving);
    Vector3 shift{3, 0, 0};
    const auto moveAndRelink = [&] {
        for (const auto& brush : moving) brush->GetTransform().Translate(shift);
        // Turning the shift round makes the next call undo this one, so the field alternates
        // between two layouts and doesn't drift away.
        shift = -shift;
        manager.Refresh();
    };
    // One round ahead of the loop keeps what the first move sets up out of the time and the count.
    moveAndRelink();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCount();
        moveAndRelink();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Relink)
    ->ArgsProduct({{500, 1000, 2000, 4000, 8000}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

/// A grid of 32 by 32 with a fifth of its cells missing, to be crossed from corner to corner.
struct Maze {
    static constexpr int kSide = 32;

    Maze() : stage(Scene()) { stage.Step(2); }

    static std::string Scene() {
        // The fixed seed gives the same maze on every run, which keeps times and costs comparable.
        std::mt19937 random(1);
        std::string scene = kRigAndPlayer;
        for (int i = 0; i < kSide * kSide; ++i) {
            const int x = i % kSide, z = i / kSide;
            // Keeps the cells with x + z of 0 to 2 and of 60 to 62, six at each end, so that both
            // corners exist and aren't cut off at once.
            const bool nearAnEnd = x + z < 3 || x + z > 2 * kSide - 5;
            if (random() % 5 != 0 || nearAnEnd) scene += Floor(x, z);
        }
        return scene;
    }

    // Must stay the first member. Members are set up in this order, and the references below need
    // the scene that it loads. The constructor's two steps come after that, and `brushes` sees
    // their effect because it is a reference.
    test::Stage stage;
    NavManager& manager = *LevelController::get_NavManager();
    const std::vector<Ref<NavBrushComponent>>& brushes = manager.Solver.get_Brushes();
};

void Search(benchmark::State& state) {
    Maze maze;
    NavSearchGraph& graph = maze.manager.Graph;
    graph.BuildEdges();
    for (auto _ : state) {
        graph.BeginSearch(maze.brushes.front(), maze.brushes.back(), kPlayerMask);
        // The largest int leaves the search practically no limit, so that one call can take it to
        // the end.
        graph.StepSearch(std::numeric_limits<int>::max());
    }
    state.counters["cost"] = At(graph.get_Path(), 0)->G;
}
BENCHMARK(Search)->Unit(benchmark::kMicrosecond);

void SearchWithBoostGraph(benchmark::State& state) {
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, float>>;
    struct Arrived {};
    struct StopAtGoal : boost::default_astar_visitor {
        std::size_t goal;

        void examine_vertex(std::size_t vertex, const Graph&) const {
            // Boost's search has no return value to stop it, so an exception does. A vertex is
            // examined when it leaves the queue, and with this estimate its cost is final by then.
            if (vertex == goal) throw Arrived();
        }
    };

    const Maze maze;
    std::vector<Vector2> positions;
    std::map<const NavBrushComponent*, std::size_t> indexOf;
    for (const auto& brush : maze.brushes) {
        // Vertices are numbered in brush order, so 0 and count - 1 are the same ends that Search
        // uses.
        indexOf[brush.Get()] = positions.size();
        positions.push_back(brush->ScreenRect.Center());
    }
    const std::size_t count = positions.size(), goal = count - 1;
    Graph graph(count);
    for (std::size_t from = 0; from < count; ++from) {
        maze.brushes[from]->ForEachLink([&](NavConnectionPoint& point, NavConnection& link) {
            const std::size_t to = indexOf.at(point.BrushAcross(link).Get());
            // Weights and estimate use the same straight distance, so the estimate can't exceed
            // the cost of a real path.
            boost::add_edge(from, to, Vector2::Distance(positions[from], positions[to]), graph);
        });
    }

    // Allocated once and lent to each search, which resets them itself.
    std::vector<std::size_t> parents(count);
    std::vector<float> costs(count), ranks(count);
    std::vector<boost::default_color_type> colors(count);
    const auto estimate = [&](std::size_t vertex) { return Vector2::Distance(positions[vertex], positions[goal]); };
    for (auto _ : state) {
        try {
            boost::astar_search(graph, 0, estimate,
                                boost::visitor(StopAtGoal{{}, goal})
                                    .predecessor_map(parents.data())
                                    .distance_map(costs.data())
                                    .rank_map(ranks.data())
                                    .color_map(colors.data()));
        } catch (const Arrived&) {
            benchmark::DoNotOptimize(parents.data());
        }
    }
    state.counters["cost"] = costs[goal];
}
BENCHMARK(SearchWithBoostGraph)->Unit(benchmark::kMicrosecond);

}  // namespace
