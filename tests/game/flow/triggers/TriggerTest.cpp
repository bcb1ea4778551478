/*
 * Checks the triggers that start sequences: plates and areas that a tracked object enters, gates
 * that combine several switches, and swaps of one object for another. Most tests load a zone or a
 * few switches, move a ball or set a state, let three frames pass and read the notes that the
 * sequences left. Reading empties the notebook, so a result holds just what happened since the
 * last one. One test walks the real player over tiles instead.
 */
#include <gtest/gtest.h>

#include "game/flow/triggers/AllOnTriggers.h"
#include "game/flow/triggers/AreaTriggers.h"
#include "game/flow/triggers/ObjectSwapTrigger.h"
#include "game/flow/triggers/SwitchVariants.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/Walker.h"
#include "tests/game/flow/Notebook.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

class Triggers : public testing::Test {
protected:
    /// A `Zone` at the origin with a collider and these components, and a `Ball` outside it.
    void LoadZone(std::string_view components) {
        stage.Load(
            Notebook::Scene("- {name: Ball, position: [5, 0, 0]}\n- {name: Zone, components: {BoxCollider: {}, " +
                            std::string(components) + "}}"));
    }
    /// Takes the ball in and out twice. Answers the notes of each of the four stays, ended by dots.
    std::string VisitTwice() {
        std::string notes;
        for (const float x : {0.0f, 5.0f, 0.0f, 5.0f}) {
            stage.Find("Ball").GetTransform().SetPosition({x, 0, 0});
            notes += NotesOfFrames() + '.';
        }
        return notes;
    }
    std::string NotesOfFrames() { return stage.Step(3), Notebook::Take(stage); }

    Stage stage{Notebook::Options()};
};

TEST_F(Triggers, FireAsTheirBallComesAndGoes) {
    // A dot ends a stay, in the order in, out, in, out: `A.B...` is A on the first entry, B on the
    // first exit and nothing on the second visit. The choice switch plays B on its second entry
    // because its off list has selected it. In the sixth case the zone itself counts as an
    // occupant and never leaves, so the trigger cannot rearm. In the last, the link leads back to
    // the same trigger, whose `Rearms` flag is set by firing.
    const std::pair<const char*, const char*> cases[] = {
        {"PressureSwitch: {Walkers: [Ball], OnSequence: {Actions: [$A]}, OffSequence: {Actions: [$B]}}", "A.B..."},
        {"PressureSwitch: {Walkers: [Ball], OnSequence: {Actions: [$A]}, OffSequence: {Actions: [$B]}, Momentary: "
         "true}",
         "A.B.A.B."},
        {"SequenceChoiceSwitch: {Walkers: [Ball], Momentary: true, OnSequence: {Actions: [$C]}, "
         "FirstSequence: {Actions: [$A]}, SecondSequence: {Actions: [$B]}, "
         "OffSequence: {Actions: [{Target: ., ComponentTypeName: SequenceChoiceSwitch, MethodName: SelectSecond}]}}",
         "A..B.."},
        {"AreaTrigger: {Tracked: Ball, Sequence: {Actions: [$A]}}", "A...."},
        {"AreaTrigger: {Others: [Ball], Rearms: true, Sequence: {Actions: [$A]}}", "A..A.."},
        {"AreaTrigger: {Tracked: Ball, Others: [Zone], Rearms: true, Sequence: {Actions: [$A]}}", "A...."},
        {"LinkedFlagAreaTrigger: {Tracked: Ball, Sequence: {Actions: [$A]}, Linked: 'Zone:AreaTrigger', Flag: Rearms}",
         "A..A.."},
    };
    for (const auto& [components, notes] : cases) {
        LoadZone(components);
        EXPECT_EQ(VisitTwice(), notes) << components;
    }
}

TEST_F(Triggers, AColliderEnterTriggerFollowsItsTransform) {
    LoadZone("ColliderEnterTrigger: {Tracked: Ball}");
    for (const bool inside : {true, false, true}) {
        // The box reaches 0.5 from the origin, so 0.4 is inside and 0.6 outside. One frame has to
        // be enough to notice either.
        stage.Find("Ball").GetTransform().SetPosition({inside ? 0.4f : 0.6f, 0, 0});
        stage.Step();
        EXPECT_EQ(stage.Get<ColliderEnterTrigger>("Zone").Inside, inside);
    }
}

TEST_F(Triggers, AScriptCanPressALatchingSwitchOnlyOnceUntilItIsReset) {
    LoadZone("PressureSwitch: {Walkers: [Ball], OnSequence: {Actions: [$A]}, OffSequence: {Actions: [$B]}}");
    PressureSwitch& plate = stage.Get<PressureSwitch>("Zone");
    plate.Fire();
    // The second call does nothing, as the switch is already latched. The B follows within the
    // next frames because nobody stands on the plate.
    plate.Fire();
    EXPECT_EQ(NotesOfFrames(), "AB");
    plate.Reset();
    EXPECT_EQ(VisitTwice(), "A.B...");

    plate.TurnOff();
    // A switch turned off and put into its pressed state stays silent, on entry as well as on
    // exit, and turning it off plays nothing either.
    plate.SetPressedState();
    EXPECT_EQ(VisitTwice(), "....");
}

TEST_F(Triggers, ASwitchStopsThePlayerAndClosesBehindHim) {
    stage.Load(R"(
        - {name: Rig, prefab: LevelRig}
        - {name: Player, prefab: Player}
        - {name: Near, prefab: Tile}
        - name: Plate
          prefab: Tile
          position: [1, 0, 0]
          components: {PressureSwitch: {Brush: ., StopsWalkers: true, ClosesBrushOnRelease: true}}
        - {name: Beyond, prefab: Tile, position: [2, 0, 0]}
        - {name: Further, prefab: Tile, position: [3, 0, 0]}
        - {name: Far, prefab: Tile, position: [4, 0, 0]}
    )");
    const auto walkTo = [&](const char* tile) {
        stage.TapOn(tile);
        stage.Wait(5);
        return stage.Get<Walker>("Player").get_CurrentBrush()->GetName();
    };
    stage.Wait(1);
    EXPECT_EQ(walkTo("Far"), "Plate");
    EXPECT_TRUE(stage.Get<PressureSwitch>("Plate").IsOn);
    // The plate stops the player only once, so the same tap now takes him across. Leaving it
    // closes its brush, the only tile between Near and the rest, and that cuts off the way back.
    EXPECT_EQ(walkTo("Far"), "Far");
    EXPECT_TRUE(stage.Get<NavBrushComponent>("Plate").Blocked);
    EXPECT_NE(walkTo("Near"), "Near");
}

TEST_F(Triggers, GatesCombineSwitches) {
    stage.Load(Notebook::Scene(R"(
        - {name: Left, components: {PressureSwitch: {enabled: false}}}
        - {name: Right, components: {PressureSwitch: {enabled: false}}}
        - components: {LogicGateTrigger: {Inputs: [Left, Right], Mode: Any, Momentary: true, OnSequence: {Actions: [$A]}}}
          name: Either
        - {name: Both, components: {LogicGateTrigger: {Inputs: [Left, Right], OnSequence: {Actions: [$B]}}}}
        - {name: All, components: {AllSwitchesTrigger: {Switches: [Left, Right], Sequence: {Actions: [$C, $Fail]}}}}
        - {name: Empty, components: {AllSwitchesTrigger: {Sequence: {Actions: [$C]}}}}
    )"));
    const auto set = [&](bool left, bool right) {
        // `IsOn` can be set by hand because both switches are disabled in the scene and do not
        // update it themselves.
        stage.Get<PressureSwitch>("Left").IsOn = left;
        stage.Get<PressureSwitch>("Right").IsOn = right;
        return NotesOfFrames();
    };
    EXPECT_EQ(set(false, true), "A");
    // Either was already on and adds nothing. All writes its C before its second step fails, and
    // Empty, with no switches to wait for, must not count as complete, or there would be another
    // C.
    EXPECT_EQ(set(true, true), "BC");
    EXPECT_TRUE(stage.TakeError("Could not start a sequence on All: InvalidOperationError"));
    EXPECT_EQ(set(false, false), "");
    // Only Either is momentary and plays again. Both and All stay latched, All even though its
    // list failed.
    EXPECT_EQ(set(true, true), "A");
}

TEST_F(Triggers, SwapsAreCheckedOnlyWhenAsked) {
    stage.Load(Notebook::Scene(R"(
        - {name: Lit, active: false}
        - {name: Dark}
        - {name: Lamp, components: {ObjectSwapTrigger: {OnObject: Lit, OffObject: Dark}}}
        - {name: All, components: {AllSwapsTrigger: {Swaps: [Lamp], Sequence: {Actions: [$A]}}}}
    )"));
    AllSwapsTrigger& all = stage.Get<AllSwapsTrigger>("All");
    all.Check();
    stage.Get<ObjectSwapTrigger>("Lamp").TurnOn();
    EXPECT_TRUE(stage.Find("Lit").IsActiveSelf() && !stage.Find("Dark").IsActiveSelf());
    // Covers the check made while the lamp was still off and the frames after it was turned on:
    // neither starts the sequence. The check below does, and `Fire` after it must not add a second
    // A.
    EXPECT_EQ(NotesOfFrames(), "");
    all.Check();
    all.Fire();
    EXPECT_EQ(NotesOfFrames(), "A");
}

}  // namespace
}  // namespace game
