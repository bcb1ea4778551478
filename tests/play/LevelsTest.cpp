/*
 * Runs the same five checks on every scene that has a walkthrough: it can be completed with all
 * its collectibles, its beacon is out of reach at the start, its checkpoints have marks, it can be
 * finished after a restart at each mark, and its touch recording still completes it. A Walkthrough
 * supplies the steps and marks, and a Playthrough carries them out on a stage.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/devtools/harness/SceneTestDriver.h"
#include "game/devtools/recording/TouchRecorder.h"
#include "game/flow/checkpoints/Checkpoint.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/level/LevelRegistry.h"
#include "tests/play/runner/Playthrough.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Level : public testing::TestWithParam<std::string> {
protected:
    const Walkthrough walkthrough = Walkthrough::Read(GetParam());
};

TEST_P(Level, IsCompletedByItsWalkthroughOnAPhone) {
    Stage stage({.screenWidth = 640, .screenHeight = 1136});
    stage.Open(GetParam());
    // Noted before playing, because finishing a level can load another one.
    const LevelId id = LevelRegistry::GetLoadedLevelId();
    Playthrough(stage, walkthrough).PlayAll();

    const LevelRegistry& registry = LevelRegistry::get_Instance();
    EXPECT_EQ(registry.CountCollectiblesFound(id), registry.GetCollectibleCount(id));
}

TEST_P(Level, DoesNotGiveItsBeaconAway) {
    Stage stage;
    stage.Open(GetParam());
    stage.Step();
    // Right after opening, the way to the beacon must still be closed; otherwise the level's
    // puzzle could be skipped.
    EXPECT_FALSE(Playthrough(stage, walkthrough).TryToReach(walkthrough.beacon));
}

TEST_P(Level, HasAMarkForEveryCheckpoint) {
    Stage stage;
    stage.Open(GetParam());
    const Ref<CheckpointStore> store = Scene::FindObjectOfType<CheckpointStore>();
    // Inactive checkpoints are included, since a level may switch one on later. The store's
    // default one is exempt, as no step of the walkthrough leads to it.
    for (const Ref<Checkpoint>& checkpoint : Scene::FindObjectsOfType<Checkpoint>(Search::IncludeInactive)) {
        if (store && store->DefaultCheckpoint == checkpoint) continue;
        // Exactly one: a mark listed twice fails just as a missing one does.
        EXPECT_EQ(std::ranges::count(walkthrough.marks, checkpoint->GetName(), &Walkthrough::Mark::checkpoint), 1)
            << checkpoint->GetName();
    }
}

TEST_P(Level, CanBeFinishedAfterARestartAtEveryCheckpoint) {
    std::vector<Walkthrough::Mark> marks = walkthrough.marks;
    marks.emplace_back();  // the default checkpoint, which is saved before the first step
    for (const Walkthrough::Mark& mark : marks) {
        SCOPED_TRACE("restarting at " + (mark.next > 0 ? mark.checkpoint : "the beginning"));
        Stage stage;
        // Outlives the restart below, so the same playthrough plays up to the mark and then on
        // from it.
        Playthrough playthrough(stage, walkthrough);
        stage.Open(GetParam());
        playthrough.PlayUpTo(mark);

        stage.Restart();
        stage.Open(GetParam());
        stage.Step();
        // The added default mark has next at 0 and names no checkpoint to look up.
        if (mark.next > 0) {
            // Without this, a level that began again from the start might still be finished and
            // hide a failed restore.
            ASSERT_TRUE(stage.Get<Checkpoint>(mark.checkpoint).IsRestored);
        }
        EXPECT_NO_THROW(playthrough.FinishFrom(mark));
    }
}

TEST_P(Level, IsCompletedByItsRecording) {
    constexpr float kLongestLevel = 600;
    constexpr float kLongestEnding = 60;
    Stage stage;
    stage.Open(GetParam(), {"ReplayTest"});
    stage.Step(3);
    const Ref<TouchRecorder> recorder = Scene::FindObjectOfType<TouchRecorder>();
    const std::shared_ptr<SceneTestResult> result = Scene::FindObjectOfType<SceneTestDriver>()->Results.at(0);
    const std::string advice = Format("record it again: sightline_play {} --record", GetParam());
    ASSERT_TRUE(recorder->IsLoaded) << advice;

    // Waits in two stages: up to 600 seconds for the recorded touches to be played, then 60 more
    // for the level to end. A recording that no longer fits thus fails a minute after its last
    // touch.
    stage.WaitUntil([&] { return !result->IsRunning || recorder->PlaybackIndex == TouchRecorder::get_EntryCount(); },
                    kLongestLevel);
    stage.WaitUntil([&] { return !result->IsRunning; }, kLongestEnding);
    // A result still running when the time is up counts as a failure, so both conditions are
    // needed.
    EXPECT_TRUE(!result->IsRunning && result->IsSuccess()) << result->Messages << advice;
}

INSTANTIATE_TEST_SUITE_P(Every, Level, testing::ValuesIn(Walkthrough::ListScenes()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace test
