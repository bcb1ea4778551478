/*
 * Records a tapped walk to XML, replays it in a fresh run, and checks that a damaged recording
 * fails the replay's test with a reason. The launch arguments Record and ReplayTest choose what
 * the scene does. Save writes to the data folder while a replay reads the stage's own files, so
 * the tests carry the text across.
 */
#include <gmock/gmock.h>

#include "engine/core/text/Text.h"
#include "game/devtools/harness/SceneTestDriver.h"
#include "game/devtools/recording/TouchRecorder.h"
#include "game/devtools/recording/TouchRecordingFile.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr std::string_view kLevel = R"(objects:
    - {name: Rig, prefab: LevelRig}
    - {name: Player, prefab: Player}
    - {name: Here, prefab: Tile}
    - {name: There, prefab: Tile, position: [1, 0, 0]})";

// Also leaves scenes/Pier.yaml on the stage, which the replays of Pier need. The tap comes 1 s in.
std::string RecordAWalk(Stage& stage) {
    stage.Write("scenes/Pier.yaml", kLevel);
    stage.Open("Pier", {"Record"});
    stage.Wait(1);
    stage.TapOn("There");
    stage.Get<TouchRecorder>("MainCamera").Save();
    return stage.Data().Read("recordings/Pier.xml");
}

TEST(TouchRecorder, AReplayRepeatsTheWalkAlsoInASceneOfTwoWords) {
    Stage stage;
    stage.Write("recordings/Pier.xml", RecordAWalk(stage));
    // The first word of the scene's name picks the recording, so Pier again plays Pier.xml.
    stage.Write("scenes/Pier again.yaml", kLevel);
    stage.Restart();
    stage.Open("Pier again", {"ReplayTest"});
    // Just before the recorded tap at 1 s, so the player must not have moved yet.
    stage.Wait(0.9f);
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {0, 0, 0}));
    stage.Wait(2);
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {1, 0, 0}));
    EXPECT_EQ(TouchRecorder::get_EntryCount(), 2);
}

TEST(TouchRecorder, ABacklogDrainsOneMomentAFrame) {
    Stage stage;
    TouchRecordingFile file{.ScreenWidth = 640, .ScreenHeight = 960};
    for (const float time : {0.5f, 0.5f, 0.6f}) file.Touches.push_back({TouchRecord(Count(file.Touches)), time});
    stage.Write("recordings/Test.xml", file.ToText());
    stage.Load(kLevel);
    stage.Wait(1);
    TouchRecorder& recorder = stage.Get<TouchRecorder>("MainCamera");
    recorder.Playback = true;
    recorder.Load();
    EXPECT_EQ(recorder.get_ScreenWidth(), 640);
    stage.Step();
    // All three touches are overdue, yet one step plays only the two that share 0.5 s; the one at
    // 0.6 s waits for the next.
    EXPECT_EQ(recorder.PlaybackIndex, 2);
    stage.Step();
    EXPECT_EQ(recorder.PlaybackIndex, 3);
}

TEST(ReplayLevelTest, AFaultyRecordingFailsTheTestWithItsReason) {
    Stage stage;
    const std::string good = RecordAWalk(stage);
    // Each case spoils the good recording in one way or replaces it. The last is well-formed with
    // valid values, but asks for 640x960 while the stage's screen is 768x1024.
    const std::pair<std::string, std::string> cases[] = {
        {"not XML", "recordings/Pier.xml:1: not well-formed"},
        {good.substr(0, good.size() / 2), "not well-formed"},
        {"<Other/>", "is not a touch recording"},
        {Text::Replace(good, "<Phase>0", "<Phase>9"), "Pier.xml:7: Phase is 9"},
        {Text::Replace(good, "<EndTime>0", "<EndTime>1e30"), "EndTime is 1e30"},
        {Text::Replace(Text::Replace(good, ">768<", ">640<"), ">1024<", ">960<"), "needs the screen 640x960"},
    };
    for (const auto& [text, reason] : cases) {
        stage.Write("recordings/Pier.xml", text);
        stage.Restart();
        stage.Open("Pier", {"ReplayTest"});
        stage.Step();
        const auto result = Scene::FindObjectOfType<SceneTestDriver>()->Results.at(0);
        EXPECT_TRUE(stage.WaitUntil([&] { return result->IsFailure(); }, 2)) << reason;
        EXPECT_THAT(result->Messages, testing::HasSubstr(reason));
        // The driver's lines and the test's own signals name the same test.
        EXPECT_EQ(result->Name, "ReplayTest");
        EXPECT_THAT(result->Messages, testing::HasSubstr("Test started (ReplayTest)"));
        stage.TakeError(reason);
    }
}

}  // namespace
}  // namespace test
