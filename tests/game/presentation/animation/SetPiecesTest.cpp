/*
 * Builds small scenes from text and runs set pieces in them: a two-way transformation, guide lines
 * that follow a photo format, and a double that mirrors the player. The sequence tests share one
 * scene, toggle the controller and wait for its Busy flag to drop, then look at visible objects,
 * material glow or walkable ground. The other two work out expected positions from the layout's
 * size or from a half turn about the origin.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/frontend/photo/PhotoModeController.h"
#include "game/navigation/creatures/RigidbodyWatcher.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/presentation/animation/CloneAnimator.h"
#include "game/presentation/animation/ScriptedPlacement.h"
#include "game/presentation/animation/ScriptedSequenceController.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace engine;
using test::Near;
using test::Stage;

/// The main clip lowers a bridge into the gap between two quays.
constexpr std::string_view kTransformation = R"(
  - {name: Rig, prefab: LevelRig}
  - {name: Player, prefab: Player}
  - {name: Near, prefab: Tile}
  - {name: Far, prefab: Tile, position: [2, 0, 0]}
  - name: Bridge
    prefab: Tile
    position: [1, 5, 0]
    components:
      NavBrushComponent: {IsStatic: false}
      Animation: {Clips: [{name: Main, curves: {.: {position.y: {0: 5, 1: 0}}}}]}
  - {name: Idle, components: {MeshRenderer: {Material: materials/Brass}}}
  - {name: Moving, active: false, components: {Animation: {Clips: [{name: Moving, length: 6}]}}}
  - {name: A, active: false, components: {Animation: {Clips: [{name: ExtraA, length: 1}]}}}
  - {name: B, active: false, components: {Animation: {Clips: [{name: ExtraB, length: 9}]}}}
  - {name: NotB}
  - {name: FadedOut}
  - {name: Finish}
  - {name: First, components: {RigidbodyWatcher: {enabled: false}}}
  - {name: Second, components: {RigidbodyWatcher: {enabled: false}}}
  - name: Piece
    components:
      ScriptedSequenceController: {FadeMaterials: [materials/Brass], MainAnimation: Bridge, IdleObject: Idle,
        MovingObject: Moving, FadedOutObject: FadedOut, ExtraA: A, ExtraB: B, ExtraBAlternative: NotB, FinishObject: Finish,
        ConditionA: "First:RigidbodyWatcher", ConditionB: "Second:RigidbodyWatcher"})";

// Lists the active objects in the order written here, not the order of activation, so a whole
// stage of the piece compares as one string.
std::string Shown(const Stage& stage) {
    std::string names;
    for (const char* name : {"Idle", "Moving", "A", "B", "NotB", "FadedOut", "Finish"}) {
        if (stage.Find(name).IsActiveSelf()) names += Format("{};", name);
    }
    return names;
}

TEST(ScriptedSequenceController, TransformsByItsConditionsAndBack) {
    // A follows the first condition alone, while B and Finish need both: with just one of the two
    // met, B stays hidden and its alternative NotB shows.
    const struct {
        bool first, second;
        const char* shown;
    } cases[] = {{false, true, "Moving;NotB;"}, {true, false, "Moving;A;NotB;"}, {true, true, "Moving;A;B;Finish;"}};
    for (const auto& [first, second, shown] : cases) {
        Stage stage(kTransformation);
        auto& piece = stage.Get<ScriptedSequenceController>("Piece");
        // The watchers are disabled in the scene and the test writes Done itself, so the
        // conditions need no moving bodies.
        stage.Get<RigidbodyWatcher>("First").Done = first;
        stage.Get<RigidbodyWatcher>("Second").Done = second;
        // Busy must be set by the time ToggleStage returns; if it rose a frame later, the wait
        // would end at once and the glow would be read before the run.
        const auto glowAfterToggle = [&] {
            piece.ToggleStage();
            EXPECT_TRUE(piece.Busy);
            EXPECT_TRUE(stage.WaitUntil([&] { return !piece.Busy; }));
            return stage.Get<Renderer>("Idle").SharedMaterial()->GetFloat("_Glow");
        };
        stage.Step();

        EXPECT_NEAR(glowAfterToggle(), 1, 0.06f);
        EXPECT_EQ(Shown(stage), shown);
        // The way back must restore the same start in all three cases, whichever extras had been
        // shown: glow at 0, bridge at height 5.
        EXPECT_NEAR(glowAfterToggle(), 0, 0.06f);
        EXPECT_EQ(Shown(stage), "Idle;NotB;FadedOut;");
        EXPECT_EQ(stage.PositionOf("Bridge").y, 5);
    }
}

TEST(ScriptedSequenceController, RelinksTheLevelWhenItIsDone) {
    Stage stage(kTransformation);
    auto& piece = stage.Get<ScriptedSequenceController>("Piece");
    stage.Wait(0.6f);
    piece.ToggleStage();
    ASSERT_TRUE(stage.WaitUntil([&] { return !piece.Busy; }));
    // The quays lie 2 units apart and the lowered bridge fills the gap at x 1, so the player can
    // reach x 2 on foot once the moved tile is linked into the walkable ground.
    stage.TapOn("Far");
    stage.Wait(4);
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {2, 0, 0}, 0.01f));
}

TEST(ScriptedSequenceController, LetsASequenceWaitForTheRunWhateverItsLength) {
    for (const std::string_view movingLength : {"6", "12"}) {
        SCOPED_TRACE(movingLength);
        std::string scene(kTransformation);
        const std::string_view clip = "{name: Moving, length: 6}";
        // The search text has to match the scene word for word: without a match find gives npos
        // and replace throws std::out_of_range. Doubled braces come out of Format as single ones.
        scene.replace(scene.find(clip), clip.size(), Format("{{name: Moving, length: {}}}", movingLength));
        scene += R"(
  - {name: Waited, components: {ObjectActivator: {ActiveAtStart: false}}}
  - name: Waiter
    components:
      ActionListComponent:
        Sequence:
          Actions:
            - {Target: Piece, ComponentTypeName: ScriptedSequenceController, MethodName: WaitWhileBusy}
            - {Target: Waited, ComponentTypeName: ObjectActivator, MethodName: Activate})";
        Stage stage(scene);
        auto& piece = stage.Get<ScriptedSequenceController>("Piece");
        stage.Step();
        piece.ToggleStage();
        stage.Get<ActionListComponent>("Waiter").Run();
        // The wait ends on whichever comes first. Had the sequence gone on early, Waited would be
        // active with the piece still busy, and the next check would fail.
        ASSERT_TRUE(stage.WaitUntil([&] { return !piece.Busy || stage.Find("Waited").IsActiveSelf(); }));
        EXPECT_FALSE(piece.Busy);
        // The waiting sequence has to be advanced once more before it reaches its second action,
        // so it gets two frames after Busy drops.
        stage.Step(2);
        EXPECT_TRUE(stage.Find("Waited").IsActiveSelf());
    }
}

TEST(ScriptedSequenceController, RunsWhoseFadesOverlapBothEnd) {
    Stage stage(kTransformation);
    auto& piece = stage.Get<ScriptedSequenceController>("Piece");
    piece.Stage = 1;
    stage.Step();
    piece.ToggleStage();
    stage.Wait(1.5f);
    // This toggle comes 1.5 seconds after the first without waiting for Busy, and the flag must
    // still drop in the end.
    piece.ToggleStage();
    EXPECT_TRUE(stage.WaitUntil([&] { return !piece.Busy; }));
}

TEST(ScriptedPlacement, SlidesItsLinesBetweenTheThirdsOfTheTwoFormats) {
    Stage stage(R"(
      - {name: Rig, prefab: LevelRig}
      - {name: Player, prefab: Player}
      - {name: Quay, prefab: Tile}
      - name: Guides
        components:
          LayoutElement: {Width: 600}
          Animation: {Clips: [{name: Slide, curves: {.: {ScriptedPlacement.Blend: {0: 0, 1: 1, ease: linear}}}}]}
          ScriptedPlacement: {Top: "Upper:Transform", Left: "Side:Transform", Clip: {name: Slide}}
        children: [{name: Upper, position: [0, 0, 3]}, {name: Side}])");
    auto& guides = stage.Get<ScriptedPlacement>("Guides");
    guides.FormatSource = Scene::FindObjectOfType<PhotoModeController>(Search::IncludeInactive);
    stage.Step(2);
    // A line at a third is 1/2 - 1/3 = 1/6 of the height away from the middle. The square format
    // takes its side from the layout width of 600, which puts the line at 600 / 6 = 100.
    const float fullScreen = ScreenRoot::Find()->Height / 6;
    EXPECT_TRUE(Near(stage.PositionOf("Guides/Upper"), {0, fullScreen, 3}));
    EXPECT_TRUE(Near(stage.PositionOf("Guides/Side"), {-ScreenRoot::Find()->Width / 6, 0, 0}));

    guides.FormatSource->Format = PhotoFormat::Square;
    guides.PlayTransition();
    // Thirty-one frames bring the one-second clip to a blend of 0.5, so the line is halfway
    // between the full-screen height and 100.
    stage.Step(31);
    EXPECT_NEAR(stage.PositionOf("Guides/Upper").y, (fullScreen + 100) / 2, 0.01f);
    stage.Wait(1);
    EXPECT_NEAR(stage.PositionOf("Guides/Upper").y, 100, 0.01f);
}

/// The second region is the first one turned half round, so the double walks the other way and they meet in the middle.
TEST(CloneAnimator, MirrorsThePlayerInAnotherRegionAndMergesWhereTheyMeet) {
    Stage stage(R"(
      - {name: Rig, prefab: LevelRig}
      - {name: Player, prefab: Player, position: [-2, 0, 0]}
      - name: Here
        components: {RegionMarker: {}}
        children:
          - {name: Begin, prefab: Tile, position: [-2, 0, 0]}
          - {name: Between, prefab: Tile, position: [-1, 0, 0]}
          - {name: Middle, prefab: Tile}
      - {prefab: props/MirrorRegion, rotation: [0, 180, 0]})");
    auto& twin = stage.Get<CloneAnimator>("Double");
    stage.Wait(0.6f);
    // A half turn about the origin takes (-2, 0, 0) to (2, 0, 0), so the double stands there while
    // the player has not moved.
    EXPECT_TRUE(Near(stage.PositionOf("Double"), {2, 0, 0}));
    EXPECT_TRUE(twin.Target->IsPlaying("Stand"));

    // Called while the two are 4 units apart, this leaves the player's facing to the walk: on
    // arrival it still looks along positive x.
    twin.BeginMerge();
    stage.TapOn("Middle");
    stage.Wait(4);
    EXPECT_TRUE(Near(stage.PositionOf("Double"), {0, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(stage.Find("Player").GetTransform().Forward(), Vector3::Right(), 0.05f));

    // Called again with both at the origin, it turns the player to face back within 0.6 seconds.
    twin.BeginMerge();
    stage.Wait(0.6f);
    EXPECT_TRUE(Near(stage.Find("Player").GetTransform().Forward(), Vector3::Back(), 0.05f));
}

}  // namespace
}  // namespace game
