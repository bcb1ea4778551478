/*
 * Runs the real program as a separate process and judges it by exit status, printed output, error
 * text and the files it leaves. The Program fixture writes a scene into a temporary content folder
 * and starts the program headless on it, while the last two tests name scenes without giving a
 * content folder. Status 2 stands for unusable arguments or input files and status 1 for a scene
 * that fails to load or run.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "tests/support/ProgramRun.h"

namespace test {
namespace {

using testing::HasSubstr;

struct Program : testing::Test {
    // Each call overwrites the same scene file, but other files written to the folder earlier in
    // the test stay available to the program.
    ProgramResult Run(std::string_view scene, std::vector<std::string> arguments) const {
        content.Write("scenes/S.yaml", scene);
        arguments.insert(arguments.end(), {"--headless", "--content", content.Path(), "--scene", "S"});
        return RunProgram(arguments);
    }

    TemporaryFolder content;
};

TEST_F(Program, PrintsWhereAFallingBoxHasGotToAndTheSameEachTime) {
    constexpr std::string_view kScene = "objects: [{name: Box, position: [0, 10, 0], components: {Rigidbody: {}}}]";
    const std::vector<std::string> arguments = {
        "--frames", "60", "--print", "Box:Transform.position.y", "--print", "Box:Transform.parent"};
    const ProgramResult result = Run(kScene, arguments);
    ASSERT_EQ(result.status, 0) << result.errors;
    // Sixty frames are one second, so free fall gives 10 - 9.81 / 2 = 5.095, and the tolerance
    // leaves room for stepwise integration. stof reads just the leading number and ignores the
    // second printed line, which is null because a root object has no parent.
    EXPECT_NEAR(std::stof(result.output), 10 - 9.81 / 2, 0.2);
    EXPECT_THAT(result.output, testing::EndsWith("\nnull\n"));
    EXPECT_EQ(Run(kScene, arguments).output, result.output);
}

TEST_F(Program, FeedsFingersFromAFile) {
    // The fields are frame, finger, action, x and y. The line for frame 5 comes first on purpose:
    // events must be applied by frame, not by their order in the file, and the comment and the
    // empty line skipped. The drag covers 20 and 10 pixels, which the divisor turns into distances
    // of 2 and 1.
    const std::string fingers =
        content.Write("fingers.txt", "# a drag\n5 0 up 30 20\n2 0 down 10 10\n\n3 0 move 30 20\n");
    const ProgramResult result = Run("objects: [{name: A, components: {MouseDragMover: {Divisor: -10}}}]",
                                     {"--frames", "6", "--input", fingers, "--print", "A:Transform.position"});
    EXPECT_EQ(result.output, "[2, 1, -2]\n") << result.errors;
}

TEST_F(Program, SaysWhatWentWrongAndExitsAccordingly) {
    const std::string fingers = content.Write("fingers.txt", "1 0 down 1 1\n2 0 wiggle 1 1\n");
    const struct {
        std::string scene;
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } cases[] = {
        {"objects: []", {"--wat"}, 2, "--wat"},
        {"objects: []", {"--screen", "768"}, 2, "WxH"},
        {"objects: []", {"--seed", "-1"}, 2, "whole number"},
        {"objects: []", {"--print", "NoColon"}, 2, "OBJECT:"},
        {"objects: []", {"--input", fingers}, 2, "fingers.txt:2:"},
        {"objects:\n- {prefab: Nope}", {}, 1, "scenes/S.yaml:2: unknown prefab"},
        {"objects: []", {"--with", "../../x"}, 1, "leaves the content folder"},
        {"objects: [{name: A}]", {"--print", "A:Transform.nope"}, 1, "has no 'nope'"},
        {"objects: [{name: A, components: {SampleThrower: {}}}]", {}, 1, "SampleTestException: thrown on purpose"},
    };
    // Each case is copied because the frame limit is appended to its arguments.
    for (auto each : cases) {
        each.arguments.insert(each.arguments.end(), {"--frames", "2"});
        const ProgramResult result = Run(each.scene, each.arguments);
        EXPECT_EQ(result.status, each.status) << each.message;
        EXPECT_THAT(result.errors, HasSubstr(each.message));
    }
}

TEST_F(Program, SceneTestsDecideTheExitStatusAndLeaveAReport) {
    // An ignored test and an expected exception count as success, while a failure and a timeout do
    // not. No frame limit is passed, so the scene's test driver has to end the run.
    const std::pair<std::string, int> cases[] = {
        {"SceneTestCase: {}, EventProbe: {}", 0},
        {"SceneTestCase: {Ignored: true}", 0},
        {"SceneTestCase: {ExpectException: true, ExpectedExceptions: Error, SucceedOnExpectedException: true}, "
         "SampleThrower: {}",
         0},
        {"SceneTestCase: {}, EventProbe: {Outcome: Fail}", 1},
        {"SceneTestCase: {Timeout: 0.1}", 1},
    };
    for (const auto& [components, status] : cases) {
        // A new data folder for each case ensures that the report read below was written by this
        // run.
        const TemporaryFolder data;
        const ProgramResult result =
            Run("objects: [{components: {SceneTestDriver: {}}}, {name: T, components: {" + components + "}}]",
                {"--data", data.Path()});
        EXPECT_EQ(result.status, status) << components << result.errors;
        EXPECT_THAT(data.Read("reports/S.xml"), HasSubstr("<test-case name=\"T\""));
    }
}

TEST(ShippedSceneTests, Pass) {
    const ProgramResult result = RunProgram({"--headless", "--debug", "--scene", "tests/Harness"});
    EXPECT_EQ(result.status, 0) << result.errors;
    // The counts belong to the Harness scene and must change along with its test cases.
    EXPECT_THAT(result.errors, HasSubstr("Passed: 5 Ignored: 1"));
}

TEST(Termination, QuitsCleanly) {
    const TemporaryFolder data;
    ProgramRun run(
        {"--headless", "--data", data.Path(), "--print", "MainCamera:Camera.Orthographic", "--scene", "Harbour"});
    // A signal sent before the program handles it would simply kill the process, so this waits up
    // to 3000 * 10 ms = 30 s for the first log output.
    for (int tries = 0; tries < 3000 && data.Read("sightline.log").empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    run.Signal(SIGTERM);
    const ProgramResult result = run.Wait();
    EXPECT_EQ(result.status, 0) << result.errors;
    // The requested value is still printed when a signal, not a frame limit, ends the run.
    EXPECT_EQ(result.output, "true\n");
}

}  // namespace
}  // namespace test
