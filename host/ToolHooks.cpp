/*
 * Connects scene tests and touch recorders to the host. Attach sets two callbacks on the scene
 * switcher: one saves recordings when a scene ends, the other gives each test driver in a newly
 * loaded scene a Reporter. The Reporter passes failures back through the flag in ToolHooks, which
 * the host reads after the run.
 */
#include "host/ToolHooks.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSwitcher.h"
#include "game/devtools/harness/SceneTestDriver.h"
#include "game/devtools/recording/TouchRecorder.h"

namespace host {

using namespace engine;
using namespace game;

class ToolHooks::Reporter final : public SceneTestListener {
public:
    Reporter(ToolHooks& hooks, SceneTestDriver& driver) : hooks_(hooks), driver_(driver) {}

    void TestFinished(const SceneTestResult& result) override {
        if (!result.IsFailure()) return;
        hooks_.sawFailedTest_ = true;
        Log::Warning(
            Format("The scene test {} ended as {}. It logged:\n{}", result.Name, result.Kind, result.Messages));
    }

    void RunFinished(const SceneTestResults&) override { EndRun(); }

    // Tests that never ran count as a failure, so an interrupted run cannot pass for a good one.
    // The report is still written.
    void RunInterrupted(const SceneTestResults& remaining) override {
        hooks_.sawFailedTest_ = true;
        Log::Warning(Format("The scene tests were interrupted with {} still to run", remaining.size()));
        EndRun();
    }

private:
    // The report comes before the request to quit, and is guarded so that a failure to write it
    // does not prevent the quit.
    void EndRun() {
        RunGuarded(driver_, "WriteReport", [this] { driver_.WriteReport(); });
        if (hooks_.quitAfterTests_) Application::Quit();
    }

    ToolHooks& hooks_;
    SceneTestDriver& driver_;  ///< it owns this listener
};

void ToolHooks::Attach() {
    SceneSwitcher::Get().onSceneEnding = SaveRecordings;
    // Captures this, so the hooks must still exist whenever a scene is loaded.
    SceneSwitcher::Get().onSceneLoaded = [this] {
        for (const Ref<SceneTestDriver>& driver : Scene::FindObjectsOfType<SceneTestDriver>()) {
            driver->Listeners.Add(std::make_shared<Reporter>(*this, *driver));
        }
    };
}

void ToolHooks::SaveRecordings() {
    // Inactive recorders are included, or a recording on a switched-off object would be lost.
    for (const Ref<TouchRecorder>& recorder : Scene::FindObjectsOfType<TouchRecorder>(Search::IncludeInactive)) {
        RunGuarded(*recorder, "Save", [&] { recorder->Save(); });
    }
}

}  // namespace host
