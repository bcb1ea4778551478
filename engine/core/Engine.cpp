/*
 * Runs the game frame by frame and owns the slots that hold the engine's singletons. One engine
 * may live at a time: the constructor makes it current first, since slots are found through
 * `Current`, then registers types and loads the project. `Step` fixes the order of the phases in a
 * frame. Slots are filled when first asked for and emptied in reverse.
 */
#include "engine/core/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/core/Time.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/graphics/frame/Compositor.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/gui/GUIContext.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneSwitcher.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/content/Project.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
    if (currentEngine) throw InvalidOperationError("another engine is still running");
    currentEngine = this;
    try {
        RegisterEngineTypes(TypeRegistry::Get());
        if (settings_.registerTypes) settings_.registerTypes(TypeRegistry::Get());
        Project::Get().Load();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the slots and `currentEngine`
        // are cleared here.
        EmptySlots();
        throw;
    }
}

Engine::~Engine() {
    SceneGraph& scene = SceneGraph::Get();
    // Components hear of the quit while the scene is still whole. Preferences are saved once it is
    // gone, so what its callbacks write is kept.
    scene.Broadcast("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    scene.DestroyEverything();
    Preferences::Save();
    EmptySlots();
}

Engine& Engine::Current() {
    if (!currentEngine) throw InvalidOperationError("no engine is running");
    return *currentEngine;
}

void Engine::Step(double realSeconds) {
    Clock& clock = Slot<Clock>();
    SceneGraph& scene = SceneGraph::Get();
    Scheduler& scheduler = Scheduler::Get();

    clock.Advance(realSeconds);
    scheduler.DeliverMessages();

    Slot<InputState>().BeginFrame();

    scene.RunPendingStarts();
    while (clock.TakeFixedStep()) {
        scene.RunPhase(Callback::FixedUpdate);
        PhysicsWorld::Get().Step(Clock::kFixedStep);
    }

    scene.RunPhase(Callback::Update);
    scheduler.RunDelayedCalls();
    scheduler.ResumeCoroutines();

    Animation::AdvanceAll(Time::Delta());

    ParticleSystem::SimulateAll(Time::Delta());

    // Late updates come after animation and particles have moved, and before the cameras run.
    scene.RunPhase(Callback::LateUpdate);

    Compositor::Get().RunCameras();

    GUIContext::Get().RunFrame();
    AudioPlayback::Get().Update();

    Compositor::Get().FinishFrame();

    scheduler.ResumeAtEndOfFrame();
    scene.FinishDestruction();
    // Last, so that no phase sees the scene change halfway through a frame.
    SceneSwitcher::Get().SwitchIfAsked();
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    SceneGraph::Get().Broadcast("OnApplicationPause", [&](Component& each) { each.OnApplicationPause(paused); });
    if (paused) Preferences::Save();
}

void* Engine::FindOrFillSlot(std::size_t index, void* (*create)(), void (*destroy)(void*)) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    if (slots_[index].value) return slots_[index].value;
    if (slots_[index].filling) throw InvalidOperationError("a singleton's constructor asked for the singleton");

    // The constructor may fill other slots and so move the list.
    slots_[index].filling = true;
    try {
        void* value = create();
        slots_[index] = {value, destroy, false};
    } catch (...) {
        slots_[index].filling = false;
        throw;
    }
    // Noted after `create`, so a slot that the constructor asked for stands earlier and is
    // destroyed later: if A asks for B, the order is B, A, and A goes first.
    fillOrder_.push_back(index);
    return slots_[index].value;
}

void Engine::EmptySlots() {
    while (!fillOrder_.empty()) {
        // The entry is taken out before its destructor runs. A destructor that asks for an emptied
        // slot fills it anew, and the loop empties that too. `currentEngine` goes last because
        // such calls need it.
        const SlotEntry slot = std::exchange(slots_[fillOrder_.back()], {});
        fillOrder_.pop_back();
        slot.destroy(slot.value);
    }
    currentEngine = nullptr;
}

std::size_t detail::NewSlotIndex() {
    // Counted for the whole program, so an index means the same slot in a later engine.
    static std::size_t count = 0;
    return count++;
}

void* detail::FindOrFillSlot(std::size_t index, void* (*create)(), void (*destroy)(void*)) {
    return Engine::Current().FindOrFillSlot(index, create, destroy);
}

}  // namespace engine
