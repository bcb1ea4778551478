/*
 * Runs small test scenes through SceneTestDriver and checks the verdicts, the log summary, the XML
 * report and what is left behind. The Harness fixture writes one object per test from a YAML
 * fragment, loads them beside a driver and adds a listener that notes the end of the run.
 * EventProbe supplies callbacks that pass or fail a test, SampleThrower the exceptions and
 * StateCheck the comparisons.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "engine/core/Random.h"
#include "engine/core/types/Values.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/devtools/checks/EventProbe.h"
#include "game/devtools/harness/SceneTestDriver.h"
#include "game/devtools/harness/TestReportWriter.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum SceneTestResultKind;
using testing::HasSubstr;

struct Listener : SceneTestListener {
    void RunFinished(const SceneTestResults&) override { finished = true; }
    void RunInterrupted(const SceneTestResults& left) override { remaining = Count(left); }
    bool finished = false;
    int remaining = -1;
};

struct Harness : testing::Test {
    /// The tests are called T0, T1 ...
    SceneTestDriver& Load(const std::vector<std::string>& tests) {
        std::string scene = "objects:\n- {name: Driver, components: {SceneTestDriver: {}}}\n";
        for (std::size_t i = 0; i < tests.size(); ++i)
            scene += Format("- {{name: T{}, components: {{{}}}}}\n", i, tests[i]);
        stage.Load(scene, "SkittlesLevel");  // the last listed scene: the run ends with a quit
        stage.Get<SceneTestDriver>("Driver").Listeners.Add(listener);
        return stage.Get<SceneTestDriver>("Driver");
    }
    void RunToTheEnd() {
        // A failed ASSERT_TRUE returns only from this helper, so the calling test goes on after a
        // run that did not finish.
        ASSERT_TRUE(stage.WaitUntil([&] { return listener->finished; }, 60));
    }

    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    Stage stage{{.debugBuild = true}};
};

TEST_F(Harness, GivesEachTestItsVerdict) {
    // These three pieces stop in the middle of their YAML; each case adds the rest, closing braces
    // included.
    const std::string expecting = "SceneTestCase: {Timeout: 0.2, ExpectException: true, ExpectedExceptions: ";
    const std::string checking =
        "SceneTestCase: {SucceedAfterAllChecks: true, Timeout: 0.2}, SampleCheckTarget: {}, StateCheck: ";
    const std::string valueIs =
        "Action: {type: NumberComparer, ThisPath: SampleCheckTarget.Value, Mode: Constant, Constant: ";
    // A probe with AfterFrames 0 never fires, so its test times out. A Fail or an exception is not
    // undone by the probe listed after it. ExpectedExceptions is a comma-separated list; a match
    // alone only keeps the test from failing, and without SucceedOnExpectedException it goes on to
    // its timeout. A disabled StateCheck does not count as held, so that test times out as well.
    const std::pair<std::string, SceneTestResultKind> cases[] = {
        {"SceneTestCase: {}, EventProbe: {OnEvent: AfterFrames, AfterFrames: 3}", Success},
        {"SceneTestCase: {Timeout: 0.2}, EventProbe: {OnEvent: AfterFrames, AfterFrames: 0}", Timeout},
        {"SceneTestCase: {}, EventProbe: {OnEvent: FixedUpdate, Outcome: Fail}", Failed},
        {"SceneTestCase: {}, EventProbe: {Outcome: Fail}, EventProbe#later: {}", Failed},
        {"SceneTestCase: {}, SampleThrower: {}, EventProbe: {}", FailedWithException},
        {expecting + "'IndexError, Error', SucceedOnExpectedException: true}, SampleThrower: {}", Success},
        {expecting + "SampleTestException}, SampleThrower: {}", Timeout},
        {expecting + "IndexError, SucceedOnExpectedException: true}, SampleThrower: {}", FailedWithException},
        {"SceneTestCase: {Ignored: true}, SampleThrower: {}", Ignored},
        {"SceneTestCase: {IncludedPlatforms: 0}", Ignored},
        {checking + "{" + valueIs + "3}}", Success},
        {checking + "{CheckEvents: Update, CheckAfterFrames: 4, " + valueIs + "4}}", FailedWithException},
        {checking + "{enabled: false, " + valueIs + "3}}", Timeout},
        {checking + "{Action: {type: NumberComparer, ThisPath: Transform.nowhere}}", FailedWithException},
    };
    std::vector<std::string> tests;
    for (const auto& each : cases) tests.push_back(each.first);
    const SceneTestDriver& driver = Load(tests);
    RunToTheEnd();

    for (std::size_t i = 0; i < tests.size(); ++i) EXPECT_EQ(driver.Results.at(i)->Kind, cases[i].second) << tests[i];
    // T0, T5 and T10 pass. The timeouts T1, T6 and T12 are among the nine failures, and ignored
    // tests are in neither number.
    EXPECT_EQ(stage.CountLogged("Passed: 3 Failed: 9 Ignored: 2"), 1);
    EXPECT_EQ(stage.CountLogged("Ignored tests: T8, T9"), 1);
    EXPECT_TRUE(stage.GetEngine().IsQuitRequested());
    EXPECT_TRUE(stage.TakeError(
        "StateCheckFailure: NumberComparer does not hold for T11:SampleCheckTarget.Value, which is 3, against 4"));
    EXPECT_TRUE(stage.TakeError("finds no value at 'nowhere'"));
    // The errors of T11 and T13 were taken above, which leaves those of T4 and T7; the exceptions
    // that T5 and T6 expected log none.
    EXPECT_EQ(stage.TakeErrors().size(), 2U) << "only the two unexpected throws count as errors";
}

TEST(EventProbes, EveryCallbackReachesOne) {
    std::string probes;
    for (const Enumerator& event : Enumerators<ProbeEvent>())
        probes += Format("EventProbe#{0}: {{OnEvent: {0}, AfterFrames: 1}}, ", event.name);
    // Box falls from 5 through the trigger at 3 onto Floor, which brings the trigger and collision
    // callbacks. The near plane, 5 behind its camera, keeps the mesh that the camera sits in
    // within view.
    Stage stage(
        "- {name: Floor, components: {BoxCollider: {}}}\n"
        "- {name: Hoop, position: [0, 3, 0], components: {BoxCollider: {IsTrigger: true}}}\n"
        "- {name: Box, position: [0, 5, 0], components: {" +
            probes +
            "BoxCollider: {}, Rigidbody: {}, Camera: {NearClipPlane: -5}, "
            "MeshRenderer: {Mesh: {Shape: Box}, Material: materials/Brass}}}",
        {.debugBuild = true});
    const auto all = stage.Find("Box").GetComponents<EventProbe>();
    stage.Wait(2);
    stage.GetEngine().SetPaused(true);
    stage.Find("Box").GetTransform().SetPosition({9, 9, 0});
    stage.Get<Renderer>("Box").SetEnabled(false);
    stage.Step(3);
    // Firing disarms a probe. The last three events need the object's end.
    std::vector<ProbeEvent> silent;
    for (const Ref<EventProbe>& probe : all) {
        if (probe->AfterFrames != 0) silent.push_back(probe->OnEvent);
    }
    EXPECT_THAT(silent,
                testing::ElementsAre(ProbeEvent::OnDestroy, ProbeEvent::OnDisable, ProbeEvent::OnApplicationQuit));
}

TEST_F(Harness, LeavingTheSceneFailsTheRunningTest) {
    const SceneTestDriver& driver = Load({"SceneTestCase: {}", "SceneTestCase: {}"});
    stage.Step(5);
    // Copied before the load, which takes the driver away with its scene.
    const auto running = driver.CurrentTest;
    stage.Load("[]");
    EXPECT_EQ(running->Kind, Failed);
    EXPECT_THAT(running->Messages, testing::EndsWith("interrupted before the test had ended."));
    EXPECT_EQ(listener->remaining, 1);
}

TEST_F(Harness, TheReportIsWellFormedWhateverTheTestsSayAndCountsErrorsAgainstSuccess) {
    SceneTestDriver& driver =
        Load({"SceneTestCase: {Timeout: 0.2}", "SceneTestCase: {}, EventProbe: {}", "SceneTestCase: {Ignored: true}"});
    stage.Find("T0").SetName("a<b & \"c\"");
    stage.Step(3);
    // The ]]> would close a CDATA section early, and the bytes 01 and FF cannot stand in UTF-8
    // XML. T0 has no probe and is still running, so the line lands in its messages.
    Log::Info("ends ]]> early \x01\xFF");
    RunToTheEnd();
    driver.WriteReport();

    const std::string text = stage.Data().Read("reports/SkittlesLevel.xml");
    EXPECT_EQ(text.find_first_of("\x01\xFF"), std::string::npos);
    pugi::xml_document report;
    ASSERT_TRUE(report.load_buffer(text.data(), text.size()));
    // The timeout counts as an error and not as a failure, and the ignored test is in not-run but
    // not in total.
    const std::pair<const char*, const char*> expected[] = {
        {"/test-results/@total", "2"},         {"/test-results/@errors", "1"},
        {"/test-results/@failures", "0"},      {"/test-results/@not-run", "1"},
        {"//test-suite/@success", "False"},    {"//test-case[1]/@name", "a<b & \"c\""},
        {"//test-case[1]/@result", "Failure"}, {"//test-case[2]/@success", "True"},
        {"//test-case[3]/@result", "Ignored"}};
    for (const auto& [path, value] : expected)
        EXPECT_EQ(pugi::xpath_query(path).evaluate_string(report), value) << path;
    EXPECT_THAT(pugi::xpath_query("//failure/message").evaluate_string(report), HasSubstr("ends ]]> early"));
}

TEST_F(Harness, LeavesTheGameItsRandomNumbersAndShowsItsResultsByPath) {
    const float first = Random::Value();
    stage.Restart();
    SceneTestDriver& driver = Load({"SceneTestCase: {}, EventProbe: {Outcome: Fail}"});
    RunToTheEnd();
    // The restart began the sequence anew, so this equals the first number only if the run left
    // the sequence as it was.
    EXPECT_EQ(Random::Value(), first);

    const auto read = [&](const char* path) { return ToJson(FollowPath(Value::OfObject(driver), path)); };
    EXPECT_EQ(read("Results.0.Kind"), "1");
    EXPECT_EQ(read("Queue"), "[]");
    EXPECT_EQ(read("CurrentTest"), "null");
    EXPECT_THAT(read("Results.0.Id"), testing::MatchesRegex(R"(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}")"));
}

TEST_F(Harness, SeveralDriversAreAllRemoved) {
    stage.Load("[{components: {SceneTestDriver: {}}}, {components: {SceneTestDriver: {}}}]");
    // Two drivers leave no single one to answer, so this call removes both and gives null; the
    // next makes a new one, and the third finds it.
    EXPECT_FALSE(SceneTestDriver::GetOrCreateDriver());
    const Ref<SceneTestDriver> created = SceneTestDriver::GetOrCreateDriver();
    EXPECT_TRUE(created && created == SceneTestDriver::GetOrCreateDriver());
}

TEST(StackTraces, LoseTheHarnessesFramesUnlessTheLineStartsWithOne) {
    // A line with a harness name further in is dropped, one that begins with it stays. Kept lines
    // lose their outer spaces and each ends in a newline, the last one included.
    EXPECT_EQ(StackTraceTrimmer::Trim("  at Gate \n at SceneTestDriver\nSceneTestDriver"),
              "at Gate\nSceneTestDriver\n");
}

}  // namespace
}  // namespace test
