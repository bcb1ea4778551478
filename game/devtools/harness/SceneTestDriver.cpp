/*
 * Takes the scene's tests through a queue, one active at a time, and turns log lines into
 * verdicts. Awake switches the tests off, Start collects them and installs the log callback, and
 * Update starts the RunTests coroutine, which begins, watches and finishes one test after another.
 * State is the link between the two sides: OnLog and WatchTest set it, and RunTests ends the
 * current test as soon as it is no longer Running. Destroying the driver early fails the current
 * test and reports the queued ones as remaining.
 */
#include "game/devtools/harness/SceneTestDriver.h"

#include <algorithm>
#include <filesystem>

#include "engine/Scripting.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Text.h"
#include "game/PhaseOrder.h"
#include "game/devtools/checks/StateCheck.h"
#include "game/devtools/harness/SceneTestCase.h"
#include "game/devtools/harness/SceneTestSignals.h"
#include "game/devtools/harness/TestReportWriter.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFirstTestFrame = 2;
constexpr const char* kDriverName = "SceneTestDriver";

struct Verdict {
    SceneTestResultKind kind;
    const char* message;
};

Verdict VerdictOf(SceneTestRunState state) {
    switch (state) {
        case SceneTestRunState::Passed: return {SceneTestResultKind::Success, "Test passed"};
        case SceneTestRunState::FailedWithException:
            return {SceneTestResultKind::FailedWithException, "Test failed with an exception"};
        case SceneTestRunState::TimedOut: return {SceneTestResultKind::Timeout, "Test timed out"};
        case SceneTestRunState::Ignored: return {SceneTestResultKind::Ignored, "Test ignored"};
        // Covers Failed. RunTests does not ask for a verdict while the state is Running.
        default: return {SceneTestResultKind::Failed, "Test failed"};
    }
}

std::vector<std::string> NamesOf(const SceneTestResults& results, bool (SceneTestResult::*test)() const) {
    std::vector<std::string> names;
    for (const auto& result : results) {
        if (((*result).*test)()) names.push_back(result->Name);
    }
    return names;
}

}  // namespace

void SceneTestDriver::Describe(TypeBuilder<SceneTestDriver>& type) {
    type.Base<Behaviour>();
    // Awake switches all tests off, so its place among the other Awake callbacks matters.
    type.Order(Callback::Awake, PhaseOrder::kAwakeControllers);
    type.State("StartTime", &SceneTestDriver::StartTime);
    type.State("ReadyToRun", &SceneTestDriver::ReadyToRun);
    type.State("ChecksToWatch", &SceneTestDriver::ChecksToWatch);
    type.State("LogText", &SceneTestDriver::LogText);
    type.State("StackTraceText", &SceneTestDriver::StackTraceText);
    type.State("State", &SceneTestDriver::State);
    type.Property("CurrentTest", [](SceneTestDriver& self) { return self.CurrentTest; });
    type.Property("Results", [](SceneTestDriver& self) { return self.Results; });
    type.Property("Queue", [](SceneTestDriver& self) { return self.Queue; });
    type.Method("RunTests", &SceneTestDriver::RunTests);
    type.Method("WriteReport", &SceneTestDriver::WriteReport);
    type.Method("DisableAllTests", &SceneTestDriver::DisableAllTests);
    type.Method("LoadNextSceneOrQuit", &SceneTestDriver::LoadNextSceneOrQuit);
}

void SceneTestDriver::DisableAllTests() {
    for (const Ref<SceneTestCase>& test : Scene::FindObjectsOfType<SceneTestCase>(Search::IncludeInactive)) {
        test->GetGameObject().SetHideFlags(HideFlags::None);
        test->GetGameObject().SetActive(false);
    }
}

SceneTestResults SceneTestDriver::FindAllTests() {
    SceneTestResults tests;
    // Inactive objects must be included, because Awake has already switched every test off by the
    // time Start calls this.
    for (const Ref<SceneTestCase>& test : Scene::FindObjectsOfType<SceneTestCase>(Search::IncludeInactive)) {
        tests.push_back(std::make_shared<SceneTestResult>(test->GetGameObject()));
    }
    return tests;
}

Ref<SceneTestDriver> SceneTestDriver::GetOrCreateDriver() {
    const auto drivers = Scene::FindObjectsOfType<SceneTestDriver>(Search::IncludeInactive);
    if (drivers.size() == 1) return drivers.front();
    if (drivers.empty()) {
        const Ref<SceneTestDriver> driver = Scene::Create(kDriverName)->AddComponent<SceneTestDriver>();
        driver->SetHideFlags(HideFlags::NotEditable);
        Log::Info("Created a scene test driver", driver);
        return driver;
    }
    for (const Ref<SceneTestDriver>& driver : drivers) {
        // Two drivers may share one object; the second is then already gone when its turn comes.
        if (driver) Scene::DestroyImmediate(driver->GetGameObject());
    }
    return nullptr;
}

void SceneTestDriver::LoadNextSceneOrQuit() {
    // With three listed scenes, indexes 0 and 1 load the next one and index 2 quits.
    if (Scene::LoadedIndex() < Scene::ListedCount() - 1) {
        Scene::Load(Scene::LoadedIndex() + 1);
    } else {
        Application::Quit();
    }
}

std::shared_ptr<SceneTestResult> SceneTestDriver::ResultFor(Ref<GameObject> testObject) const {
    const auto found =
        std::ranges::find_if(Results, [&](const auto& result) { return result->TestObject == testObject; });
    return found == Results.end() ? nullptr : *found;
}

void SceneTestDriver::InitRun(SceneTestResults tests) {
    // The callback can be called after the driver is gone, hence the check of the reference.
    // HandleInterruption takes the callback out again.
    Log::SetCallback([self = Ref<SceneTestDriver>(this)](LogEntry& entry) {
        if (self) self->OnLog(entry);
    });
    Results = std::move(tests);
    // Queue shares its result objects with Results, so what FinishTest writes into a result shows
    // up in the summary and the report too.
    Queue.assign(Results.begin(), Results.end());
    ReadyToRun = true;
}

void SceneTestDriver::Update() {
    if (!ReadyToRun || Time::FrameCount() < kFirstTestFrame) return;
    // Cleared first, so that the coroutine is started once for each InitRun. The string is the
    // name that Describe registers, and the two must change together.
    ReadyToRun = false;
    StartCoroutine("RunTests");
}

// Each pass handles one frame. A test that already has a verdict after StartTest, such as an
// ignored one, skips WatchTest and is finished in the same pass; the next test starts a frame
// later.
Routine SceneTestDriver::RunTests() {
    Listeners.RunStarted(EnumName(Application::Platform()), Results);
    while (CurrentTest || !Queue.empty()) {
        if (!CurrentTest) StartTest();
        if (State == SceneTestRunState::Running) WatchTest();
        if (State != SceneTestRunState::Running) {
            const Verdict verdict = VerdictOf(State);
            // Logged before FinishTest, which clears CurrentTest; LogMessage needs it for the
            // test's name.
            LogMessage(verdict.message);
            FinishTest(verdict.kind);
        }
        co_yield NextFrame;
    }
    FinishRun();
}

void SceneTestDriver::StartTest() {
    LogText.clear();
    StackTraceText.clear();
    // The texts and the state are reset before the test is activated, because its scripts may log
    // or signal a verdict during activation. A later reset would wipe that out.
    State = SceneTestRunState::Running;
    ChecksToWatch.clear();
    StartTime = Time::Now();
    CurrentTest = Queue.front();
    Queue.pop_front();
    CurrentTest->IsRunning = true;

    if (const Ref<SceneTestCase> test = CurrentTest->TestCase()) {
        // Read before activation, so that a limit is known even if the test destroys itself at
        // once.
        timeout_ = test->Timeout;
        test->GetGameObject().SetActive(true);
    } else {
        // The test's own object is gone, so the driver's object carries the signal. OnLog finds
        // the fail marker and sets the state to Failed.
        SceneTestSignals::FailWithMessage(GetGameObject(), "The test was destroyed before its turn");
    }
    // Looked up a second time because activation may have destroyed the test.
    if (const Ref<SceneTestCase> test = CurrentTest->TestCase()) {
        if (test->SucceedAfterAllChecks) ChecksToWatch = test->GetComponentsInChildren<StateCheck>();
        // Disabled checks are dropped, so that the test does not wait for them.
        std::erase_if(ChecksToWatch, [](const Ref<StateCheck>& check) { return !check->IsEnabled(); });
        if (test->IsExcludedOnPlatform()) {
            State = SceneTestRunState::Ignored;
            Log::Info(CurrentTest->Name + " is not run on this platform");
        }
        // Being ignored replaces a verdict that activation may have brought.
        if (test->Ignored) State = SceneTestRunState::Ignored;
    }
    LogMessage("Test started");
    Listeners.TestStarted(*CurrentTest);
}

void SceneTestDriver::WatchTest() {
    const auto hasChecked = [](const Ref<StateCheck>& check) { return check && check->ChecksPerformed > 0; };
    // all_of is true for an empty list, so without the first condition every test that watches no
    // checks would pass at once. A destroyed check counts as not done.
    if (!ChecksToWatch.empty() && std::ranges::all_of(ChecksToWatch, hasChecked)) {
        SceneTestSignals::Pass(CurrentTest->TestObject);
        State = SceneTestRunState::Passed;
    }
    // Read again in each frame, so a script may change the limit while its test runs. Once the
    // test is gone, the last value stays in force. A test started at 10 with a limit of 5 times
    // out in the first frame after 15.
    if (const Ref<SceneTestCase> test = CurrentTest->TestCase()) timeout_ = test->Timeout;
    if (Time::Now() > StartTime + timeout_) State = SceneTestRunState::TimedOut;
}

// Every entry is kept for the result, but only plain messages can carry a marker, and only at
// their very start. The driver's own lines, such as "Test passed", do not begin with one.
void SceneTestDriver::OnLog(LogEntry& entry) {
    LogText += entry.text + '\n';
    if (entry.type == LogType::Exception) OnException(entry);
    if (entry.type != LogType::Message) return;
    if (entry.text.starts_with(SceneTestSignals::kPassMarker)) PassUnlessFailed();
    // Failing is unconditional, while passing goes through PassUnlessFailed. A fail signal thus
    // overrides an earlier pass, but not the other way round.
    if (entry.text.starts_with(SceneTestSignals::kFailMarker)) State = SceneTestRunState::Failed;
}

void SceneTestDriver::OnException(LogEntry& entry) {
    if (!CurrentTest) return;
    // "RangeError: index 5" gives RangeError. Without a colon the whole text is taken as the type
    // name.
    const std::string typeName = entry.text.substr(0, entry.text.find(':'));
    const Ref<SceneTestCase> test = CurrentTest->TestCase();
    // The entry comes by reference, so this mark is visible to the code that called the callback.
    entry.expected = test && test->IsExpectedException(typeName);
    if (entry.expected) {
        LogText += typeName + " was expected\n";
        // An expected exception alone leaves the state as it is; the test still needs a verdict
        // from elsewhere unless this option is set.
        if (test->SucceedOnExpectedException) PassUnlessFailed();
    } else {
        State = SceneTestRunState::FailedWithException;
        StackTraceText = entry.trace;
    }
}

void SceneTestDriver::PassUnlessFailed() {
    if (State != SceneTestRunState::Failed && State != SceneTestRunState::FailedWithException)
        State = SceneTestRunState::Passed;
}

void SceneTestDriver::LogMessage(std::string_view message) const {
    if (!CurrentTest) return Log::Info(message);
    Log::Info(SceneTestSignals::WithTestName(message, CurrentTest->Name), CurrentTest->TestObject);
}

// Kind is settled before the object is deactivated, and the log text is copied afterwards. What is
// logged during deactivation therefore still lands in Messages but cannot change the result.
// Listeners get the completed result while CurrentTest is still set.
void SceneTestDriver::FinishTest(SceneTestResultKind kind) {
    const std::shared_ptr<SceneTestResult> result = CurrentTest;
    result->Kind = kind;
    if (result->TestObject) result->TestObject->SetActive(false);
    result->IsRunning = false;
    result->Duration = Time::Now() - StartTime;
    result->Messages = LogText;
    result->StackTrace = StackTraceText;
    Listeners.TestFinished(*result);
    CurrentTest = nullptr;
}

// Listeners hear of the end before the next scene is loaded or the application quits.
void SceneTestDriver::FinishRun() {
    LogSummary();
    Listeners.RunFinished(Results);
    LoadNextSceneOrQuit();
}

void SceneTestDriver::LogSummary() const {
    // Three passes, one timeout and one ignored test give "Passed: 3 Failed: 1 Ignored: 1",
    // because a timeout counts as a failure. A label without tests is left out, and the lists of
    // names are logged before this line.
    std::string summary = Format("Passed: {}", NamesOf(Results, &SceneTestResult::IsSuccess).size());
    const auto add = [&](std::string_view label, const std::vector<std::string>& names) {
        if (names.empty()) return;
        summary += Format(" {}: {}", label, names.size());
        Log::Info(Format("{} tests: {}", label, Text::Join(names, ", ")));
    };
    add("Failed", NamesOf(Results, &SceneTestResult::IsFailure));
    add("Ignored", NamesOf(Results, &SceneTestResult::IsIgnored));
    Log::Info(summary);
}

void SceneTestDriver::HandleInterruption() {
    // Taken before FinishTest clears CurrentTest. After a complete run it is false, and only the
    // callback is removed.
    const bool interrupted = CurrentTest || !Queue.empty();
    if (CurrentTest) {
        LogMessage("Test run interrupted");
        LogText += "The run was interrupted before the test had ended.";
        FinishTest(SceneTestResultKind::Failed);
    }
    Log::SetCallback({});
    // StartTest has already removed the current test from the queue, so it is reported through
    // TestFinished and is not among the remaining ones.
    if (interrupted) Listeners.RunInterrupted({Queue.begin(), Queue.end()});
}

void SceneTestDriver::WriteReport() const {
    const std::filesystem::path path = Format("{}/reports/{}.xml", Application::DataFolder(), Scene::LoadedName());
    Files::CreateFolder(path.parent_path());
    Log::Info("Writing the test report " + path.string());
    std::vector<const TestOutcome*> outcomes;
    // Plain pointers are enough here, since Results keeps the objects alive throughout the call.
    for (const auto& result : Results) outcomes.push_back(result.get());
    TestReportWriter(path).Write(Scene::LoadedName(), outcomes);
}

}  // namespace game
