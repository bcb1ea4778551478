/*
 * Measures what the engine adds to each frame for many components, with a bare loop of virtual
 * calls as the baseline. RunFrames fills a stage with one kind of component, lets it settle,
 * counts allocations over a fixed run of frames and then times single frames. CreateAndDestroy
 * measures the turnover of objects instead.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/core/types/TypeRegistry.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;

constexpr int kComponentCount = 10'000;

struct Ticker : Behaviour {
    static void Describe(TypeBuilder<Ticker>& type) { type.Base<Behaviour>(); }
    void Update() override { ++ticks; }
    int ticks = 0;
};

struct Sleeper : Behaviour {
    static void Describe(TypeBuilder<Sleeper>& type) { type.Base<Behaviour>(); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};

struct PlainTicker : PlainBase {
    void Update() override { ++ticks; }
    int ticks = 0;
};

/// With only one kind to call, the compiler would inline it, and the baseline would hold no virtual call.
struct PlainSleeper : PlainBase {
    void Update() override {}
};

void Update_PlainVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects(kComponentCount);
    for (auto& object : objects) object = std::make_unique<PlainTicker>();
    objects.back() = std::make_unique<PlainSleeper>();
    // Treats the vector as seen from outside, so the compiler can't carry the types stored above
    // into the timed loop.
    benchmark::DoNotOptimize(objects);
    for (auto _ : state) {
        for (const auto& object : objects) object->Update();
    }
}

template <class T>
void RunFrames(benchmark::State& state, std::int64_t count) {
    test::Stage stage;
    for (std::int64_t i = 0; i < count; ++i) Scene::Create("Object")->AddComponent<T>();
    // Work that belongs to the first frames stays out of the count. The counter is then the total
    // of the next 100 frames, however many iterations follow.
    stage.Step(3);
    const std::size_t before = bench::AllocationCount();
    stage.Step(100);
    state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - before);
    for (auto _ : state) stage.Step();
}

void Update_Frame(benchmark::State& state) { RunFrames<Ticker>(state, kComponentCount); }
void Idle_Frame(benchmark::State& state) { RunFrames<Sleeper>(state, state.range(0)); }

void CreateAndDestroy(benchmark::State& state) {
    test::Stage stage;
    std::vector<Ref<GameObject>> objects(state.range(0));
    for (auto _ : state) {
        for (Ref<GameObject>& object : objects) (object = Scene::Create("Object"))->AddComponent<Ticker>();
        stage.Step();
        for (const Ref<GameObject>& object : objects) Scene::Destroy(object);
        // This second step puts whatever Destroy leaves for the frame inside the timing.
        stage.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(Update_PlainVirtualCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(Update_Frame)->Unit(benchmark::kMicrosecond);
// The run with 0 objects gives the cost of an empty frame, to set against that of 10,000 sleepers.
BENCHMARK(Idle_Frame)->Arg(0)->Arg(kComponentCount)->Unit(benchmark::kMicrosecond);
// Runs with 1,000, 10,000 and 100,000 objects.
BENCHMARK(CreateAndDestroy)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);

}  // namespace
