/*
 * Runs two kinds of staged show in real level scenes: one that waits for walkers to arrive, and
 * one that reveals walkers in turn and then finishes a mechanism. The scenes are written as YAML,
 * the tests drive them by taps, direct calls or messages, and the results are read from positions,
 * enabled renderers and the count of `Knock` sounds in the log. Frames have to pass between a
 * change and its check wherever a component reacts in its update.
 */
#include <gmock/gmock.h>

#include "engine/graphics/renderers/Renderer.h"
#include "game/flow/activation/WalkerHoldToggle.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/stages/SequentialReveal.h"
#include "game/flow/stages/StagedSequence.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/creatures/ScriptedWalker.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;

namespace {

TEST(StagedSequence, AStageFiresWhenItsWalkersHaveArrivedAndOnlyWhileTheyAreReleased) {
    test::Stage stage(R"(
        - {name: Rig, prefab: LevelRig}
        - {name: Player, prefab: Player, position: [0, 0, -4]}
        - {name: Home, prefab: Tile, position: [0, 0, -4]}
        - {name: From, prefab: Tile}
        - {name: Between, prefab: Tile, position: [0, 0, 1]}
        - {name: Goal, prefab: Tile, position: [0, 0, 2]}
        - {name: Crab, prefab: Crab, components: {NpcWalker: {HoldBrushes: [Goal]}}}
        - name: Show
          position: [4, 0, 0]
          components:
            WalkerHoldToggle: {Walkers: [Crab]}
            BoxCollider: {}
            StagedSequence:
              HoldToggle: .
              Stage: 4
              StageFourWalkers: [Crab, Crab]
              StageSequences: [{}, {}, {}, {}, {Actions: [{Kind: PostSound, AudioEventName: Knock}]}])");
    WalkerHoldToggle& toggle = stage.Get<WalkerHoldToggle>("Show");
    stage.Wait(0.6f);
    // The tap releases the walkers. `Holding` is false two frames later and the crab is still on
    // its way, so no sound may have been played.
    stage.TapOn("Show");
    stage.Step(2);
    EXPECT_FALSE(toggle.Holding);
    EXPECT_EQ(stage.CountLogged("Knock"), 0);
    EXPECT_TRUE(stage.WaitUntil([&] { return toggle.Holding; }, 5));
    EXPECT_NEAR(stage.PositionOf("Crab").z, 2, 0.1f);

    // Arriving at Goal has set `Holding` again. Releasing by hand while the crab stands there lets
    // stage 4 pass, which plays entry 4 of `StageSequences`, counted from 0 and so the fifth and
    // last.
    toggle.Holding = false;
    stage.Step(2);
    EXPECT_EQ(stage.CountLogged("Knock"), 1) << "the last stage runs once";

    // A tile below 0 is switched off and one above 0 is switched on, while at exactly 0 it keeps
    // its state. That is why 0 is tried twice: it stays off after -0.1 and on after 0.1.
    for (const auto& [height, active] : {std::pair{-0.1f, false}, {0.0f, false}, {0.1f, true}, {0.0f, true}}) {
        stage.Find("From").GetTransform().SetPosition({0, height, 0});
        stage.Step();
        EXPECT_EQ(stage.Find("From").IsActiveSelf(), active) << height;
    }
}

TEST(SequentialReveal, RevealsWalkersEverFasterAndRunsItsLastListOnce) {
    test::Stage stage(R"(
        - {name: Rig, prefab: LevelRig}
        - name: Middle
          position: [0, 3, 0]
          components: &walker {ScriptedWalker: {Body: ., enabled: false}, MeshRenderer: {}}
        - {name: Low, position: [0, 1, 0], components: *walker}
        - {name: High, position: [0, 5, 0], components: *walker}
        - name: Finale
          components:
            Rotator: {}
            ActionListComponent: {Sequence: {Actions: [{Kind: PostSound, AudioEventName: Knock}]}}
            SequentialReveal: {StartWalker: Low, Mechanism: ., FinalList: .})");
    stage.Step();
    stage.Get<SequentialReveal>("Finale").RevealWalkers();
    const auto shown = [&] {
        std::string names;
        // The names are joined in this fixed order, whatever the order of the reveal, so the steps
        // have to be told apart by the growing string.
        for (const char* name : {"Low", "Middle", "High"}) names += stage.Get<Renderer>(name).IsEnabled() ? name : "";
        return names;
    };
    std::vector<std::string> seen;
    // The checks fall at 1.5, 1.7, 2.8 and 3 seconds. Middle has to appear between the first two
    // and High between the last two, so the gap between them is at most 1.5 seconds. The scene
    // lists Middle first, which shows that scene order does not decide.
    for (const float wait : {1.5f, 0.2f, 1.1f, 0.2f}) {
        stage.Wait(wait);
        seen.push_back(shown());
    }
    EXPECT_THAT(seen, ElementsAre("Low", "LowMiddle", "LowMiddle", "LowMiddleHigh"));
    EXPECT_EQ(stage.Get<ScriptedWalker>("High").State, ScriptedWalkerState::Walk);

    // The final list waits for the rotator to stand at a half turn. 179 is a whole degree short
    // and does not count; -179.5 is the same as 180.5, half a degree off, and does. Reaching 180
    // exactly afterwards must not play it again.
    for (const auto& [angle, runs] : {std::pair{179.0f, 0}, {-179.5f, 1}, {180.0f, 1}}) {
        stage.Get<Rotator>("Finale").SetAngle(angle);
        stage.Step(2);
        EXPECT_EQ(stage.CountLogged("Knock"), runs) << angle;
    }
}

TEST(SequentialReveal, FinishesItsMechanismAndSwitchesBothSelectors) {
    test::Stage stage(R"(
        - {name: Rig, prefab: LevelRig}
        - {name: Walker, components: {ScriptedWalker: {Body: ., enabled: false}, MeshRenderer: {}}}
        - {name: A0, components: &item {SelectorItem: {Parts: [.], HiddenPosition: [0, 99, 0]}}}
        - {name: A1, components: *item}
        - {name: B0, components: *item}
        - {name: B1, components: *item}
        - {name: A, components: {IndexedSelector: {Items: [A0, A1]}}}
        - {name: B, components: {IndexedSelector: {Items: [B0, B1]}}}
        - {name: Wheel, components: {Rotator: {}}}
        - name: Finale
          components:
            SequentialReveal: {StartWalker: Walker, SelectorA: A, SelectorB: B, MovingObject: Wheel, FinishedMechanism: Wheel})");
    stage.Step();
    stage.Get<Rotator>("Wheel").SetAngle(270);
    stage.Find("Finale").SendMessage("FinishMechanism");
    // Compared as a difference of angles, so that 0 and 360 both count as a full turn.
    EXPECT_EQ(Mathf::DeltaAngle(stage.Get<Rotator>("Wheel").Angle, 360), 0);
    std::vector<float> heights;
    for (const char* item : {"A0", "A1", "B0", "B1"}) heights.push_back(stage.PositionOf(item).y);
    // An item that is not selected sits at its hidden height of 99. So A has moved on to its item
    // 1, while B shows its item 0.
    EXPECT_THAT(heights, ElementsAre(99, 0, 0, 99));
}

TEST(SequentialReveal, ASelectorShortOfItemsStopsTheFinishBeforeTheLevelHearsOfAMove) {
    // The finish needs item 1 of A and item 0 of B, so `[A0]` is one short for A and `[]` is one
    // short for B. In the second pair A is complete, which shows that B is also checked before the
    // wheel turns.
    for (const auto& [a, b] : {std::pair{"[A0]", "[B0, B1]"}, {"[A0, A1]", "[]"}}) {
        test::Stage stage(Format(R"(
            - {{name: Rig, prefab: LevelRig}}
            - {{name: Walker, components: {{ScriptedWalker: {{Body: ., enabled: false}}, MeshRenderer: {{}}}}}}
            - {{name: A0, components: &item {{SelectorItem: {{Parts: [.], HiddenPosition: [0, 99, 0]}}}}}}
            - {{name: A1, components: *item}}
            - {{name: B0, components: *item}}
            - {{name: B1, components: *item}}
            - {{name: A, components: {{IndexedSelector: {{Items: {}}}}}}}
            - {{name: B, components: {{IndexedSelector: {{Items: {}}}}}}}
            - {{name: Wheel, components: {{Rotator: {{}}}}}}
            - name: Finale
              components:
                SequentialReveal: {{StartWalker: Walker, SelectorA: A, SelectorB: B, MovingObject: Wheel,
                                   FinishedMechanism: Wheel}})",
                                 a, b));
        stage.Step();
        stage.Get<Rotator>("Wheel").SetAngle(270);
        stage.Find("Finale").SendMessage("FinishMechanism");
        EXPECT_TRUE(stage.TakeError("IndexError")) << a << b;
        // One more frame, so that a move reported late would be counted as well.
        stage.Step();
        EXPECT_EQ(LevelController::get_NavManager()->MoveCount, 0) << a << b;
        EXPECT_EQ(stage.Get<Rotator>("Wheel").Angle, 270) << a << b;
    }
}

}  // namespace
