/*
 * Checks that ordinary frames of a walking player don't touch the heap, and times them. The player
 * shuttles between the two ends of a pier, first through a warm-up and then through the measured
 * frames. Setting off on a new walk is kept out of both the time and the count.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;

constexpr float kWarmUpSeconds = 10;

/// A frame in which the player walks along a pier of that many tiles. It must not allocate.
void SteadyFrame(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    std::string scene = "objects:\n- {name: Rig, prefab: LevelRig}\n- {name: Player, prefab: Player}\n";
    for (int i = 0; i < length; ++i) scene += Format("- {{name: T{0}, prefab: Tile, position: [{0}, 0, 0]}}\n", i);

    test::Stage stage(scene);
    stage.Step();
    auto& player = stage.Get<PlayerCharacter>("Player");
    const Ref<NavBrushComponent> ends[] = {stage.Get<NavBrushComponent>("T0"),
                                           stage.Get<NavBrushComponent>(Format("T{}", length - 1))};
    // Sends the player to the far end when it stands on T0, and otherwise back to T0. With 50
    // tiles the ends are T0 and T49.
    const auto setOff = [&] {
        stage.Get<TapToWalk>("Player").WalkTo(ends[player.CurrentBrush == ends[0] ? 1 : 0]);
        stage.Wait(0.5f);  // a tap may allocate
    };

    // The footsteps reuse each other's buffers, once there are enough of those.
    while (Time::Now() < kWarmUpSeconds) {
        if (player.State != WalkerState::Walking) setOff();
        stage.Step();
    }

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCount();
        stage.Step();
        allocations += bench::AllocationCount() - before;

        // The frame of arrival has been counted already; what setOff allocates falls between two
        // readings of the counter.
        if (player.State != WalkerState::Walking) {
            state.PauseTiming();
            setOff();
            state.ResumeTiming();
        }
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    // Makes the run fail, so that even a single allocation can't pass unnoticed among the figures.
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(SteadyFrame)->Arg(50)->Arg(1000)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
