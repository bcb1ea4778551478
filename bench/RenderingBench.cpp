/*
 * Times drawing through the engine in an offscreen context. FrameOfBlocks alternates an engine
 * frame with a bare loop of the same draw calls and reports the ratio of the two, while
 * FrameOfGallery times a richer scene at two sample counts. The bare loop sets up no state of its
 * own: it lives on what the engine's last frame has left bound.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Allocations.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Mesh.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "host/gl/GlDevice.h"
#include "host/gl/Offscreen.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;

constexpr int kBlocks = 500;

std::string FieldOfBlocks() {
    std::string scene =
        "- {name: Camera, position: [-20, 20, -20], rotation: [35.26439, 45, 0],"
        "   components: {Camera: {OrthographicSize: 12.3}}}\n";
    for (int i = 0; i < kBlocks; ++i) {
        // Five layers of 10 by 10, three units apart in height. Block 237 stands at x = 7 - 5 = 2,
        // y = 2 * 3 - 6 = 0, z = 3 - 5 = -2.
        scene += Format("- {{prefab: Block, position: [{}, {}, {}]}}\n", i % 10 - 5, i / 100 * 3 - 6, i / 10 % 10 - 5);
    }
    return scene;
}

template <class Draw>
double SecondsToDraw(Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // Blocks until the GPU has finished, so the drawing itself is in the time.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A whole frame of 500 blocks, against the same draws in a bare loop. `ratio` must stay at 2 or below, and `uploads`
/// and `allocations` at 0.
void FrameOfBlocks(benchmark::State& state) {
    test::Stage stage;
    stage.Write("prefabs/Block.yaml", "components: {MeshRenderer: {Mesh: {Shape: Box}, Material: materials/Walkway}}");
    stage.Load(FieldOfBlocks());
    const host::GlDevice* device = nullptr;
    Graphics::SetDrawEveryFrame(true);
    // The engine gets ownership of the device; the plain pointer kept here serves to read its
    // upload count. The source has to have run, in the steps below, before that pointer is used.
    Graphics::SetDeviceSource([&device] {
        std::unique_ptr<host::GlDevice> opened = host::OpenOffscreenDevice();
        device = opened.get();
        return opened;
    });
    stage.Step(2);

    // The engine's last draw has left the target, the program and the block's buffers bound.
    const std::vector<Ref<MeshRenderer>> blocks = Scene::FindObjectsOfType<MeshRenderer>();
    // The blocks come from one prefab with one mesh, so the first one's count holds for the
    // others.
    const GLsizei indexCount = Count(blocks.front()->Mesh->Triangles());
    std::vector<Matrix4x4> places;
    for (const Ref<MeshRenderer>& block : blocks) places.push_back(block->GetTransform().LocalToWorldMatrix());
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    const GLint toWorld = glGetUniformLocation(static_cast<GLuint>(program), "uToWorld");
    const auto bareLoop = [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const Matrix4x4& place : places) {
            glUniformMatrix4fv(toWorld, 1, GL_FALSE, place.m);
            // The null pointer is an offset of 0 into the index buffer that is still bound.
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        }
    };

    const int uploadsBefore = device->UploadCount();
    const std::size_t allocationsBefore = bench::AllocationCount();
    double engineSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsToDraw([&] { stage.Step(); });
        // Only the engine's frame is reported as the iteration's time. The bare loop runs in turn
        // with it, so that both meet the same load on the machine.
        state.SetIterationTime(seconds);
        engineSeconds += seconds;
        bareSeconds += SecondsToDraw(bareLoop);
    }
    // Read before a counter is stored, because adding one to the map allocates as well.
    const std::size_t allocations = bench::AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["uploads"] = device->UploadCount() - uploadsBefore;
    // 3 ms for the engine against 2 ms for the bare loop would give 1.5.
    state.counters["ratio"] = engineSeconds / bareSeconds;
}
BENCHMARK(FrameOfBlocks)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A frame with the sky, mirroring water and particles, by samples to the pixel.
void FrameOfGallery(benchmark::State& state) {
    test::Stage stage;
    stage.Open("Gallery");
    host::EnableOffscreenDrawing();
    Graphics::SetDrawEveryFrame(true);
    Device::Get().AntiAliasing = static_cast<int>(state.range(0));
    stage.Step(5);
    for (auto _ : state) {
        stage.Step();
        glFinish();
    }
}
BENCHMARK(FrameOfGallery)->Arg(0)->Arg(4)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
