#include <gtest/gtest.h>

#include "game/flow/activation/ConditionalSequences.h"
#include "game/flow/activation/IndexedSelector.h"
#include "game/flow/activation/ObjectActivator.h"
#include "game/flow/activation/WalkerHoldToggle.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "tests/game/flow/Notebook.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

const std::string kPier = R"(
        - {name: Rig, prefab: LevelRig}
        - {name: Player, prefab: Player}
        - {name: Quay, prefab: Tile})";

class Activation : public testing::Test {
protected:
    void Load(const std::string& objects, const std::string& sceneName = "Test") {
        stage.Load(Notebook::Scene(objects), sceneName);
        stage.Step(3);
    }
    void Tap(const char* name) {
        stage.TapOn(name);
        stage.Wait(1);
    }

    Stage stage{Notebook::Options()};
};

TEST_F(Activation, ATappedListRunsOnceUnlessRepeatable) {
    Load(kPier + R"(
        - {name: Once, position: [3, 0, 0], components: {BoxCollider: {}, TouchActionList: {Sequence: {Actions: [$A]}}}}
        - name: Often
          position: [0, 0, 3]
          components: {BoxCollider: {}, TouchActionList: {Repeatable: true, Sequence: {Actions: [$B]}}}
    )");
    for (const char* name : {"Once", "Often", "Once", "Often"}) Tap(name);
    EXPECT_EQ(Notebook::Take(stage), "ABB");
}

// A target that takes only taps has no second chance once the ground under the finger has the touch.
TEST_F(Activation, TapTargetsInFrontOfTheGroundTakeTheirTaps) {
    const struct {
        const char* target;
        const char* notes;
        bool crabHeld;
    } cases[] = {{"TouchActionList: {Sequence: {Actions: [$A]}}", "A", true},
                 {"WalkerHoldToggle: {Walkers: [Crab]}", "", false}};
    for (const auto& c : cases) {
        for (const char* where : {"[-1, 1, -1]", "[0, 0.6, 0]"}) {
            SCOPED_TRACE(Format("{} at {}", c.target, where));
            Load(kPier + Format(R"(
        - {{name: Home, prefab: Tile, position: [0, 0, 3]}}
        - {{name: Crab, prefab: Crab, position: [0, 0, 3], components: {{NpcWalker: {{StartBrush: Home}}}}}}
        - {{name: Gong, position: {}, components: {{BoxCollider: {{}}, {}}}}}
    )",
                                where, c.target));
            stage.Get<NpcWalker>("Crab").Held = true;
            stage.Wait(1);
            Tap("Gong");
            EXPECT_EQ(Notebook::Take(stage), c.notes);
            EXPECT_EQ(stage.Get<NpcWalker>("Crab").Held, c.crabHeld);
        }
    }
}

TEST_F(Activation, TapsReleaseAndHoldWalkers) {
    Load(kPier + R"(
        - {name: Home, prefab: Tile, position: [0, 0, 3]}
        - {name: Away, prefab: Tile, position: [1, 0, 3]}
        - {name: Crab, prefab: Crab, position: [0, 0, 3], components: {NpcWalker: {StartBrush: Home, FirstStepBrush: Away}}}
        - {name: Bell, position: [3, 0, 0], components: {BoxCollider: {}, WalkerHoldToggle: {Walkers: [Crab]}}}
    )");
    stage.Get<WalkerHoldToggle>("Bell").HoldAll();
    for (const bool held : {true, false, true}) {
        EXPECT_EQ(stage.Get<NpcWalker>("Crab").Held, held);
        Tap("Bell");
    }
}

TEST_F(Activation, ShowingOrHidingAWalkwayRelinksTheLevel) {
    for (const bool shownAtStart : {true, false}) {
        SCOPED_TRACE(shownAtStart);
        Load(kPier + Format(R"(
        - {{name: Plank, prefab: Tile, position: [1, 0, 0], components: {{NavBrushComponent: {{IsStatic: false}}}}}}
        - {{name: Shore, prefab: Tile, position: [2, 0, 0]}}
        - {{name: Switch, components: {{ObjectActivator: {{Target: Plank, ActiveAtStart: {}}}}}}}
        - {{name: Secret, components: {{ObjectActivator: {{ActiveAtStart: false}}}}}}
        )",
                            shownAtStart));
        EXPECT_FALSE(stage.Find("Secret").IsActiveSelf());
        EXPECT_EQ(stage.Get<NavBrushComponent>("Shore").Reachable, shownAtStart);
        stage.Get<ObjectActivator>("Switch").Deactivate();
        stage.Step(2);
        EXPECT_FALSE(stage.Get<NavBrushComponent>("Shore").Reachable);
        stage.Get<ObjectActivator>("Switch").Activate();
        stage.Step(2);
        EXPECT_TRUE(stage.Get<NavBrushComponent>("Shore").Reachable);
    }
}

TEST_F(Activation, AConditionPrefersForceThenDistanceThenItsSwitch) {
    const std::pair<std::string, const char*> cases[] = {
        {"First: Here, Second: Near", "A"},
        {"First: Here, Second: Far, LinkedSwitch: Here", "B"},
        {"First: Here, Second: Far, Forced: true", "A"},
        {"Second: Far, LinkedSwitch: Here", "A"},
        {"First: Here", "B"},
    };
    for (const auto& [fields, notes] : cases) {
        Load(R"(
            - {name: Here, components: {PressureSwitch: {enabled: false, IsOn: true}}}
            - {name: Near, position: [0.2, 0, 0]}
            - {name: Far, position: [0.3, 0, 0]}
            - name: Choice
              components:
                ConditionalSequence: {FirstSequence: {Actions: [$A]}, SecondSequence: {Actions: [$B]}, )" +
             fields + "}");
        stage.Get<ConditionalSequence>("Choice").Run();
        EXPECT_EQ(Notebook::Take(stage), notes) << fields;
    }
}

TEST_F(Activation, ABrushConditionLooksUnderItsWalker) {
    const std::pair<std::string, const char*> cases[] = {{"Walker: Player, Brushes: [Shore, Quay]", "A"},
                                                         {"Walker: Player, Brushes: [Shore]", "B"},
                                                         {"Brushes: [Quay]", "B"}};
    for (const auto& [fields, notes] : cases) {
        Load(kPier + R"(
        - {name: Shore, prefab: Tile, position: [1, 0, 0]}
        - name: Choice
          components:
            BrushConditionalSequence: {InsideSequence: {Actions: [$A]}, OutsideSequence: {Actions: [$B]}, )" +
             fields + "}");
        stage.Get<BrushConditionalSequence>("Choice").Run();
        EXPECT_EQ(Notebook::Take(stage), notes) << fields;
    }
}

TEST_F(Activation, TheTwoStartChannelsAreIndependent) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "AB"},
        {"FirstUsesAlternate: true, SecondUsesAlternate: true", "AABB"},
        {"RunFirstChannel: false", "B"},
        {"RunSecondChannel: false", "A"},
        {"UseOverride: true, RunFirstChannel: false", "CB"},
    };
    for (const auto& [fields, notes] : cases) {
        Load(
            "- {name: Opening, components: {DualStartSequence: {FirstSequence: {Actions: [$A]}, "
            "FirstAlternate: {Actions: [$A, $A]}, SecondSequence: {Actions: [$B]}, SecondAlternate: {Actions: [$B, "
            "$B]}, "
            "OverrideSequence: {Actions: [$C, $Fail]}, " +
            fields + "}}}");
        EXPECT_EQ(Notebook::Take(stage), notes) << fields;
    }
    EXPECT_TRUE(stage.TakeError("Could not start a sequence on Opening"));
}

TEST_F(Activation, ChapterListsGoByTheLoadedLevel) {
    const std::string objects = R"(
        - {name: One, components: {ActionListComponent: {Sequence: {Actions: [$A]}}}}
        - {name: Two, components: {ActionListComponent: {Sequence: {Actions: [$B]}}}}
        - name: Lists
          components: {ChapterActionLists: {FirstChapterA: One, SecondChapterA: Two, FirstChapterB: Two, SecondChapterB: One}}
    )";
    for (const auto& [scene, notes] : {std::pair("SlipwayLevel", "AB"), std::pair("BelfryLevel", "BA")}) {
        Load(objects, scene);
        stage.Get<ChapterActionLists>("Lists").RunA();
        stage.Get<ChapterActionLists>("Lists").RunB();
        EXPECT_EQ(Notebook::Take(stage), notes);
    }
    Load(objects, "NoLevel");
    EXPECT_THROW(stage.Get<ChapterActionLists>("Lists").RunA(), ArgumentError);
}

TEST_F(Activation, ASelectorShowsOneItemAndHidesAllForABadIndex) {
    Load(R"(
        - {name: Red, position: [1, 2, 3], components: {SelectorItem: {Parts: [.], HiddenPosition: [0, 50, 0]}}}
        - {name: Green, position: [1, 2, 3], components: {SelectorItem: {Parts: [.], HiddenPosition: [0, 60, 0]}}}
        - {name: Signal, components: {IndexedSelector: {Items: [Red, Green]}}}
    )");
    const auto heights = [&] { return std::pair(stage.PositionOf("Red").y, stage.PositionOf("Green").y); };
    stage.Get<IndexedSelector>("Signal").Show1();
    EXPECT_EQ(heights(), std::pair(50.0f, 0.0f));
    EXPECT_THROW(stage.Get<IndexedSelector>("Signal").Show(5), IndexError);
    EXPECT_EQ(heights(), std::pair(50.0f, 60.0f));
}

}  // namespace
}  // namespace game
