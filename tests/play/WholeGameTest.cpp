/*
 * Plays the whole game on one stage, from the first launch through the menus to the last level,
 * restarting in the middle of some levels. Progress is carried by the saved data, and the registry
 * is checked at the end, after one more relaunch.
 */
#include <gtest/gtest.h>

#include "game/flow/checkpoints/Checkpoint.h"
#include "game/flow/level/LevelRegistry.h"
#include "tests/play/runner/Playthrough.h"
#include "tests/support/Menus.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// Follows the chain of next levels until None and leaves out the menus in it.
std::vector<LevelId> PlayableLevels() {
    std::vector<LevelId> levels;
    for (LevelId id = kFirstLevel; id != LevelId::None; id = LevelRegistry::NextLevelId(id)) {
        if (!IsMenu(id)) levels.push_back(id);
    }
    return levels;
}

void Relaunch(Stage& stage) {
    stage.Restart();
    stage.Open("Start");
}

TEST(WholeGame, IsPlayedThroughItsMenusFromFirstLaunchWithRestartsOnTheWay) {
    Stage stage;
    stage.Open("Start");
    const std::vector<LevelId> levels = PlayableLevels();
    ASSERT_EQ(levels.size(), 20u);

    int restarts = 0;
    for (const LevelId id : levels) {
        SCOPED_TRACE(EnumName(id));
        // The first level opens by itself on a first launch; the others are entered from the menu.
        ASSERT_NO_THROW(id == kFirstLevel ? WaitForScene(stage, id) : EnterFromMenu(stage, id));
        const Walkthrough walkthrough = Walkthrough::Read(Scene::LoadedName());
        Playthrough playthrough(stage, walkthrough);
        // Levels with an odd id, or without marks, are played straight through. The others are
        // left at their last mark and resumed.
        if (static_cast<int>(id) % 2 != 0 || walkthrough.marks.empty()) {
            playthrough.PlayAll();
            continue;
        }

        const Walkthrough::Mark& mark = walkthrough.marks.back();
        playthrough.PlayUpTo(mark);
        Relaunch(stage);
        ++restarts;
        // After the relaunch the game must return to the level by itself, without the menu.
        WaitForScene(stage, id);
        ASSERT_TRUE(stage.Get<Checkpoint>(mark.checkpoint).IsRestored);
        playthrough.FinishFrom(mark);
    }
    // Guards the test itself: if too few levels had marks, restarting would hardly be tried.
    EXPECT_GE(restarts, 3);

    WaitForMenu(stage);
    // The checks below thus see what was saved, not what was still in memory.
    Relaunch(stage);
    WaitForMenu(stage);
    const LevelRegistry& registry = LevelRegistry::get_Instance();
    for (const LevelId id : levels) {
        EXPECT_TRUE(registry.IsCompleted(id)) << EnumName(id);
        EXPECT_EQ(registry.CountCollectiblesFound(id), registry.GetCollectibleCount(id)) << EnumName(id);
    }
}

}  // namespace
}  // namespace test
