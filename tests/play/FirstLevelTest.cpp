/*
 * Plays the quayside level through touches: the first launch and the saved progress after it, the
 * bridge's crank, walking by a tap, and the beacon's sound. The last test runs the built program
 * as a separate process on a copy of the content, first with the recording as it is and then with
 * one touch displaced, so that a replay is shown to fail when it should.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/text/Text.h"
#include "engine/graphics/assets/Material.h"
#include "game/devtools/recording/TouchRecordingFile.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/ShaderProperties.h"
#include "tests/play/runner/Playthrough.h"
#include "tests/support/Handles.h"
#include "tests/support/Menus.h"
#include "tests/support/Paths.h"
#include "tests/support/SoundLog.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr const char* kScene = "QuaysideLevel";

TEST(FirstLevel, OpensOnFirstLaunchAndIsRememberedAsCompleted) {
    Stage stage;
    stage.Open("Start");
    WaitForScene(stage, LevelId::Quayside);
    Playthrough(stage, Walkthrough::Read(kScene)).PlayAll();
    WaitForScene(stage, LevelId::Harbour);

    // The second start has to find its way to the harbour from saved progress alone.
    stage.Restart();
    stage.Open("Start");
    WaitForScene(stage, LevelId::Harbour);
    EXPECT_TRUE(LevelRegistry::get_Instance().IsCompleted(LevelId::Quayside));
}

TEST(FirstLevel, ItsCrankFollowsGlowsTicksAndSpringsButNotUnderThePlayer) {
    Stage stage;
    stage.Open(kScene);
    stage.Wait(1);
    Playthrough fingers(stage, Walkthrough::Read(kScene));
    const Rotator& bridge = stage.Get<Rotator>("Bridge");
    // Made before the crank is turned, so that the notes of the turn are in it.
    SoundLog sounds;

    HandleGrip grip(stage, "Bridge");
    ASSERT_TRUE(grip.IsHolding());
    grip.Turn(-45, 0.5f);
    stage.Wait(0.5f);
    EXPECT_NEAR(bridge.Angle, -45, 6);  // taking hold may shift it by up to 5
    EXPECT_GT(stage.Get<MaterialInstance>("Bridge/Wheel").get_Material()->GetFloat(EffectAmountProperty), 0);
    grip.LetGo();
    // Let go near -45, the crank springs on to exactly -60. The exact comparison holds because it
    // has come to rest there.
    EXPECT_EQ(bridge.Angle, -60);
    EXPECT_TRUE(std::ranges::any_of(sounds.Take(), [](const std::string& event) { return event.starts_with("Note"); }));

    // Once the player stands on the span the crank must refuse the finger, and the bridge stays at
    // -60.
    ASSERT_TRUE(fingers.TryToReach("Span"));
    EXPECT_FALSE(TurnHandle(stage, "Bridge", 60));
    EXPECT_EQ(bridge.Angle, -60);
}

TEST(FirstLevel, ATapWalksFromTheFirstFrame) {
    Stage stage;
    stage.Open(kScene);
    // No step or wait comes between opening and tapping: a tap this early must not be lost.
    stage.TapOn("JettyEnd");
    EXPECT_TRUE(stage.WaitUntil([&] { return stage.PositionOf("Player") == stage.PositionOf("JettyEnd"); }, 10));
}

TEST(FirstLevel, TheBeaconAnswersHimWithinHalfASecond) {
    Stage stage;
    stage.Open(kScene);
    const Walkthrough walkthrough = Walkthrough::Read(kScene);
    // Plays as far as the last mark, from where the beacon can be reached by one tap. The sound
    // log starts after that, so earlier sounds cannot satisfy the check.
    Playthrough(stage, walkthrough).PlayUpTo(walkthrough.marks.back());
    SoundLog sounds;

    stage.TapOn("Beacon");
    ASSERT_TRUE(stage.WaitUntil([&] { return stage.PositionOf("Player") == stage.PositionOf("Beacon"); }));
    stage.Wait(0.5f);
    const std::vector<std::string> heard = sounds.Take();
    EXPECT_NE(std::ranges::find(heard, "BeaconLight"), heard.end());
}

TEST(FirstLevel, TheProgramPassesItsRecordingButNotWithOneTouchMovedOffTheCrank) {
    const Stage stage;  // a touch record reads the clock when it is made
    // The recording is altered further down, so the program is given a copy and the repository's
    // own stays as it is.
    const TemporaryFolder content;
    std::filesystem::copy(ContentFolder(), content.Path(), std::filesystem::copy_options::recursive);
    // Returns the program's exit status. Its error output goes to a log beside the copied content,
    // which each run overwrites, so the last check reads the second run's log alone.
    const auto replay = [&] {
        const std::string command = Format("'{0}' --headless --content '{1}' --scene {2} --with ReplayTest 2>'{1}/log'",
                                           ProgramPath(), content.Path(), kScene);
        return WEXITSTATUS(std::system(command.c_str()));
    };
    EXPECT_EQ(replay(), 0) << content.Read("log");

    const std::string path = Format("{}/recordings/{}.xml", content.Path(), kScene);
    TouchRecordingFile recording = TouchRecordingFile::Load(path).value();
    const auto phaseOf = [](const TouchRecordingEntry& entry) { return entry.Touch.Phase; };
    // The entry just before the first movement is where that finger went down, which the assertion
    // below confirms.
    TouchRecord& grab = std::prev(std::ranges::find(recording.Touches, TouchPhase::Moved, phaseOf))->Touch;
    ASSERT_EQ(grab.Phase, TouchPhase::Began);
    // Copied by value: the loop overwrites the start position inside the entry that grab refers
    // to, and comparing with that would miss the rest of the touch.
    const Vector2 onTheCrank = grab.StartPosition;
    // Entries of one touch share their start position, which serves as its identity here. Shifting
    // all three points together keeps the touch's path intact, just 250 lower.
    for (TouchRecordingEntry& entry : recording.Touches) {
        if (entry.Touch.StartPosition != onTheCrank) continue;
        for (Vector2* point : {&entry.Touch.Position, &entry.Touch.PreviousPosition, &entry.Touch.StartPosition})
            point->y -= 250;
    }
    recording.Save(path);
    EXPECT_EQ(replay(), 1);
    // Tells a replay that waited in vain from a program that failed for another reason.
    EXPECT_TRUE(Text::Contains(content.Read("log"), "timed out")) << content.Read("log");
}

}  // namespace
}  // namespace test
