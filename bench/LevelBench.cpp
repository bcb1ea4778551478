/*
 * Times the levels found in the content folder in three ways: stepping alone, stepping with
 * drawing, and loading. The first two open the scene and wait for it to settle before they
 * measure, while LevelLoad restarts the engine for each iteration. The registration at the bottom
 * runs during static initialisation, so the benchmarks exist before the main function looks for
 * them.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>

#include "bench/Allocations.h"
#include "engine/graphics/Graphics.h"
#include "host/gl/Offscreen.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;

constexpr float kSettlingSeconds = 20;  // the title has gone, and whatever reuses its buffers has enough of them
constexpr int kStartUpAntiAliasing = 2;

void LevelLogic(benchmark::State& state, const std::string& scene) {
    test::Stage stage;
    stage.Open(scene);
    stage.Wait(kSettlingSeconds);
    int framesThatAllocate = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCount();
        stage.Step();
        framesThatAllocate += bench::AllocationCount() != before;
    }
    // Divided by the iterations, this is the share of frames that allocate: 30 out of 1200 gives
    // 0.025.
    state.counters["allocating"] = benchmark::Counter(framesThatAllocate, benchmark::Counter::kAvgIterations);
}

void LevelFrame(benchmark::State& state, const std::string& scene) {
    test::Stage stage;
    stage.Open(scene);
    stage.Wait(kSettlingSeconds);
    host::EnableOffscreenDrawing();
    Graphics::SetDrawEveryFrame(true);
    Device::Get().AntiAliasing = kStartUpAntiAliasing;
    // Takes the first drawn frames, with the new sample count, out of the timing.
    stage.Step(5);
    for (auto _ : state) {
        stage.Step();
        // Waits for the GPU, or the time would cover little more than handing over the commands.
        glFinish();
    }
}

/// In a new engine, so that every file is read, and up to the end of the first frame.
void LevelLoad(benchmark::State& state, const std::string& scene) {
    test::Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        stage.Restart();
        state.ResumeTiming();
        stage.Open(scene);
        stage.Step();
    }
}

const bool registered = [] {
    // A directory is listed in no fixed order. The set sorts the names, so runs can be compared
    // line by line.
    std::set<std::string> levels;
    for (const auto& file : std::filesystem::directory_iterator(test::ContentFolder() + "/scenes")) {
        if (file.path().string().ends_with("Level.yaml")) levels.insert(file.path().stem());
    }
    for (const std::string& level : levels) {
        benchmark::RegisterBenchmark(("LevelLogic/" + level).c_str(), LevelLogic, level)->Iterations(1200);
        benchmark::RegisterBenchmark(("LevelFrame/" + level).c_str(), LevelFrame, level)->Iterations(40);
        benchmark::RegisterBenchmark(("LevelLoad/" + level).c_str(), LevelLoad, level)->Iterations(3);
    }
    return true;
}();

}  // namespace
