#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "game/devtools/harness/SceneTestListener.h"
#include "game/devtools/harness/SceneTestResult.h"

namespace game {

class StateCheck;

enum class SceneTestRunState { Running, Passed, Failed, FailedWithException, TimedOut, Ignored };

/// Runs the scene's tests one after another, by activating each and reading its verdict from the log. Then it moves on
/// to the next listed scene, or quits.
class SceneTestDriver : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SceneTestDriver>& type);
    static void DisableAllTests();
    /// Active or not, each as a fresh result.
    static SceneTestResults FindAllTests();
    /// With several drivers in the scene it removes them all and answers null.
    static engine::Ref<SceneTestDriver> GetOrCreateDriver();
    static void LoadNextSceneOrQuit();

    std::shared_ptr<SceneTestResult> CurrentTest;
    SceneTestResults Results;
    std::deque<std::shared_ptr<SceneTestResult>> Queue;
    double StartTime = 0;
    bool ReadyToRun = false;
    std::vector<engine::Ref<StateCheck>> ChecksToWatch;
    std::string LogText;
    std::string StackTraceText;
    SceneTestRunState State = SceneTestRunState::Running;
    SceneTestListenerList Listeners;

    void InitRun(SceneTestResults tests);
    engine::Routine RunTests();
    void OnLog(engine::LogEntry& entry);
    void LogMessage(std::string_view message) const;
    /// Into `reports/` in the data folder.
    void WriteReport() const;
    bool HasResultFor(engine::Ref<engine::GameObject> testObject) const { return ResultFor(testObject) != nullptr; }
    std::shared_ptr<SceneTestResult> ResultFor(engine::Ref<engine::GameObject> testObject) const;

    void Awake() override { DisableAllTests(); }
    void Start() override { InitRun(FindAllTests()); }
    void Update() override;
    void OnDestroy() override { HandleInterruption(); }

private:
    void StartTest();
    void WatchTest();
    void OnException(engine::LogEntry& entry);
    void PassUnlessFailed();
    void FinishTest(SceneTestResultKind kind);
    void FinishRun();
    void LogSummary() const;
    void HandleInterruption();

    float timeout_ = 0;  ///< the current test's, which holds even if the test destroys itself
};

}  // namespace game
