/*
 * Plays an example level by taps alone, restarts in the middle, and checks that the saved progress
 * brings back the player's tile and the look of the scenery. The levels around it are empty, so
 * the Harbour scene that follows the end needs nothing but its controller.
 */
#include <gtest/gtest.h>

#include "engine/core/storage/Files.h"
#include "game/flow/effects/MaterialToggle.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/Walker.h"
#include "tests/game/flow/EmptyLevels.h"
#include "tests/support/Paths.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

TEST(ScriptingExample, IsPlayedToItsEndAcrossARestart) {
    Stage stage;
    WriteEmptyLevels(stage);
    // Must follow WriteEmptyLevels, which has just written an empty scene under this same name.
    stage.Write("scenes/QuaysideLevel.yaml",
                *Files::Read(RepositoryFolder() + "/tests/game/flow/ScriptingExample.yaml"));
    const auto standingOn = [&] { return stage.Get<Walker>("Player").get_CurrentBrush()->GetName(); };
    const auto walkTo = [&](const char* tile) {
        stage.Wait(0.6f);
        stage.TapOn(tile);
        stage.Wait(4);
        return standingOn();
    };
    const auto looks = [&] {
        return Format("{} {} {}", stage.PositionOf("Lift"), stage.PositionOf("Plate/Plate"),
                      stage.Get<MaterialToggle>("Plate/Plate").Current);
    };

    Boot(stage);
    const std::string untouched = looks();
    EXPECT_EQ(walkTo("Plate"), "Plate");
    EXPECT_EQ(walkTo("Landing"), "Landing");
    const std::string played = looks();
    // Without this the comparison after the restart would also pass if the plate had done nothing.
    EXPECT_NE(played, untouched);

    stage.Restart();
    Boot(stage);
    EXPECT_EQ(standingOn(), "Landing");
    EXPECT_EQ(looks(), played);
    EXPECT_EQ(walkTo("Quay"), "Quay");  // over the plate, which no longer stops him

    stage.Tap(stage.ScreenPoint(stage.PositionOf("End/Light") + Vector3::Up() * 2));
    ASSERT_TRUE(stage.WaitUntil([&] { return standingOn() == "End"; }));
    EXPECT_EQ(walkTo("Landing"), "End");  // input is locked
    EXPECT_TRUE(stage.Find("Shine").IsActiveSelf());
    EXPECT_TRUE(stage.WaitUntil([] { return Scene::LoadedName() == "Harbour"; }, 4));
    EXPECT_TRUE(LevelRegistry::get_Instance().IsCompleted(LevelId::Quayside));
}

}  // namespace
}  // namespace game
