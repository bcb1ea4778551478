/*
 * Works the debug level menu and the layout aids through taps and drags on a staged screen of 768
 * by 1024, where y grows upwards. With the debugBuild option the rig brings the menu with it;
 * without the option the same tap finds none. The results are read from the menu's fields and the
 * positions of objects.
 */
#include <gtest/gtest.h>

#include "game/devtools/debugging/DebugLevelMenu.h"
#include "game/devtools/debugging/LayoutAids.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr std::string_view kLevel = R"(
    - {name: Rig, prefab: LevelRig}
    - {name: Player, prefab: Player}
    - {name: Here, prefab: Tile}
    - {name: Island, prefab: Tile, position: [4, 0, 0]}
    - {name: Props, children: [{components: {DebugOnlyParent: {}}}]})";

/// Taps down the middle of the panel until a button has the wanted effect.
bool TapDownThePanel(Stage& stage, float fromY, const std::function<bool()>& done) {
    // The effect is asked for before each tap, so the sweep stops at the wanted button and presses
    // none below it.
    for (float y = fromY; y > 600 && !done(); y -= 20) stage.Tap({384, y});
    return done();
}

TEST(DebugMenu, OpensFromTheCornerAndPlacesThePlayer) {
    Stage stage(kLevel, {.debugBuild = true});
    const DebugLevelMenu& menu = stage.Get<DebugLevelMenu>("Rig");
    stage.Step(2);
    // The corner is 80 wide: x = 687.5 is just outside, and 688 further down just inside.
    stage.Tap({768 - 80.5f, 1024});
    EXPECT_FALSE(menu.IsOpen);
    stage.Tap({760, 1016});
    ASSERT_TRUE(menu.IsOpen) << "the opening tap must not also press the close button";
    stage.Tap({760, 1016});
    EXPECT_FALSE(menu.IsOpen);

    stage.Tap({768 - 80, 1024});
    ASSERT_TRUE(TapDownThePanel(stage, 1020, [&] { return menu.PlaceArmed; }));
    stage.TapOn("Island");
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {4, 0, 0}));
    EXPECT_FALSE(menu.PlaceArmed);
    EXPECT_TRUE(stage.Find("Props").IsActiveSelf());
}

TEST(DebugMenu, LoadsAListedScene) {
    Stage stage({.debugBuild = true});
    stage.Write("text/DebugLevels.txt", "Elsewhere\n\nElsewhere\n");
    stage.Write("scenes/Elsewhere.yaml", "objects: []");
    stage.Load(kLevel);
    DebugLevelMenu& menu = stage.Get<DebugLevelMenu>("Rig");
    stage.Step(2);
    // The blank line is dropped and the repeated name kept: three lines give two entries.
    EXPECT_EQ(menu.LevelNames.size(), 2U);
    menu.IsOpen = menu.ShowLevelList = true;
    EXPECT_TRUE(TapDownThePanel(stage, 660, [] { return Scene::LoadedName() == "Elsewhere"; }));
}

TEST(DebugMenu, IsNotThereInAnOrdinaryRun) {
    Stage stage(kLevel);
    stage.Tap({760, 1016});
    EXPECT_FALSE(Scene::FindObjectOfType<DebugLevelMenu>());
    EXPECT_FALSE(stage.Find("Props").IsActiveSelf());
}

TEST(LayoutAids, ADragSnapsToHalfUnitsAndASpreadIsUndone) {
    Stage stage(R"(
        - {name: A, components: {MouseDragMover: {Divisor: -100}, ObjectSpreader: {Objects: [A, B], Spacing: 10}}}
        - {name: B, position: [1, 0, 0]})");
    stage.Drag({100, 100}, {125, 175});
    // At 100 to the unit the drag is 0.25 by 0.75, both midway between half units; ties go to the
    // even count of halves, giving 0 and 1.
    EXPECT_TRUE(Near(stage.PositionOf("A"), {0, 1, 0}));

    ObjectSpreader& spreader = stage.Get<ObjectSpreader>("A");
    spreader.Spread();
    spreader.Spread();
    // Spreads add up: B, second in the list, rises 10 each time. One Restore goes back to before
    // the first.
    EXPECT_TRUE(Near(stage.PositionOf("B"), {1, 20, 0}));
    spreader.Restore();
    EXPECT_TRUE(Near(stage.PositionOf("B"), {1, 0, 0}));
}

}  // namespace
}  // namespace test
