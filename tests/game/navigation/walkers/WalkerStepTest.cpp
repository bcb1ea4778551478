/*
 * Follows the player over stairs, ladders and doors and past another walker, and checks his
 * states, clips, shadow strip and visibility. StatesOnTheWayTo taps a goal and records each change
 * of state up to the arrival, while it also watches for jumps on screen. The order of states can
 * thus be compared as a list, and legs of one journey follow each other on the same stage.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/navigation/connectors/PathConnector.h"
#include "game/navigation/walkers/CharacterMeshStrip.h"
#include "tests/game/navigation/walkers/Walk.h"

namespace game {
namespace {

using namespace engine;
using test::Near;
using testing::ElementsAre;
using enum WalkerState;

class WalkerStep : public Walk {
protected:
    /// The states that the player passes through on the way. The figure must never jump on screen.
    std::vector<WalkerState> StatesOnTheWayTo(std::string_view goal) {
        // The list begins with the state before the tap, so each leg starts with the one in which
        // the last leg ended.
        std::vector<WalkerState> states{Player().State};
        Vector2 last = stage.ScreenPointOf("Heart");
        TapBrush(goal);
        EXPECT_TRUE(stage.WaitUntil([&] {
            const Vector2 now = stage.ScreenPointOf("Heart");
            EXPECT_LT(Vector2::Distance(now, last), 4) << "pixels, in state " << EnumName(Player().State);
            last = now;
            // Steps in the same state give one entry: on the way up to S3, the steps to S2 and S3
            // both count as AlongStairsUp.
            if (Player().State != states.back()) states.push_back(Player().State);
            return IsStandingOn(goal);
        }));
        return states;
    }
    CharacterMeshStrip& Strip() { return stage.Get<CharacterMeshStrip>("Player/Shadow"); }
};

// Each flight rises by 1 over a depth of 1, with its centre half-way up, so three of them lead
// from the floor at y 0 to Top at y 3.
constexpr std::string_view kStairs = R"(
        - {name: S1, prefab: Stairs, position: [0, 0.5, 1]}
        - {name: S2, prefab: Stairs, position: [0, 1.5, 2]}
        - {name: S3, prefab: Stairs, position: [0, 2.5, 3]}
        - {name: Top, prefab: Tile, position: [0, 3, 4]})";

TEST_F(WalkerStep, StairsInEveryBearing) {
    // The suffix belongs to the clips and not to the states: the second bearing rests in
    // "StandStairsUpWeary", yet passes through the same states as the first.
    for (const auto& [bearing, suffix] : {std::pair{&PlayerCharacter::DisableVariantA, ""},
                                          {&PlayerCharacter::EnableVariantA, "Weary"},
                                          {&PlayerCharacter::EnableVariantB, "Aloft"}}) {
        Load(kStairs);
        (Player().*bearing)();
        const auto resting = [&](std::string_view clip) {
            stage.Step();
            return Player().Animation->IsPlaying(Format("{}{}", clip, suffix));
        };
        EXPECT_THAT(StatesOnTheWayTo("S3"), ElementsAre(Standing, OntoStairsUp, AlongStairsUp, StandingOnStairs));
        EXPECT_TRUE(resting("StandStairsUp")) << suffix;
        EXPECT_THAT(StatesOnTheWayTo("Top"), ElementsAre(StandingOnStairs, OffStairsUp, Standing));
        EXPECT_THAT(StatesOnTheWayTo("S1"), ElementsAre(Standing, OntoStairsDown, AlongStairsDown, StandingOnStairs));
        EXPECT_TRUE(resting("StandStairsDown")) << suffix;
        EXPECT_THAT(StatesOnTheWayTo("Home"), ElementsAre(StandingOnStairs, OffStairsDown, Standing));
    }
}

TEST_F(WalkerStep, LadderUpAndDownWithRestsOnTheWay) {
    Load(R"(
        - {name: L1, prefab: Ladder, position: [0, 0.5, 0.5]}
        - {name: L2, prefab: Ladder, position: [0, 1.5, 0.5]}
        - {name: L3, prefab: Ladder, position: [0, 2.5, 0.5]}
        - {name: Top, prefab: Tile, position: [0, 3, 1]})");
    // The figure faces +z on the way down too, so the player climbs down backwards.
    const auto facesTheWall = [&] { return Near(stage.Find("Figure").GetTransform().Forward(), {0, 0, 1}); };

    EXPECT_THAT(StatesOnTheWayTo("L3"), ElementsAre(Standing, OntoLadderUp, AlongLadderUp, StandingOnLadder));
    EXPECT_TRUE(facesTheWall());
    // The strip is fully transparent on the ladder and opaque again on Top.
    EXPECT_EQ(Strip().Colors.front().a, 0);
    EXPECT_THAT(StatesOnTheWayTo("Top"), ElementsAre(StandingOnLadder, OffLadderUp, Standing));
    EXPECT_EQ(Strip().Colors.front().a, 1);
    EXPECT_THAT(StatesOnTheWayTo("L1"), ElementsAre(Standing, OntoLadderDown, AlongLadderDown, StandingOnLadder));
    EXPECT_TRUE(facesTheWall());
    EXPECT_THAT(StatesOnTheWayTo("Home"), ElementsAre(StandingOnLadder, OffLadderDown, Standing));
}

TEST_F(WalkerStep, BrokenStairsStepIsCompletedFromHalfWay) {
    // A step onto stairs is given up at 0.35 and completed at 0.6.
    for (const auto& [progress, end] : {std::pair{0.35f, "Home"}, {0.6f, "S1"}}) {
        Load(kStairs);
        TapBrush("Top");
        ASSERT_TRUE(IsSteppingTo("S1", progress));
        stage.Find("S1").GetTransform().Translate({2, 0, 0});
        stage.Wait(1);
        EXPECT_TRUE(IsStandingOn(end)) << progress;
    }
}

TEST_F(WalkerStep, StripLiesAlongTheSlope) {
    Load(kStairs);
    TapBrush("Top");
    // Just before half-way the player is at the foot of the stairs, so the front end of the strip
    // is already on the slope.
    ASSERT_TRUE(IsSteppingTo("S1", 0.48f));
    EXPECT_NEAR(Strip().Vertices.front().y, 0, 0.05f) << "the back is still on the floor";
    EXPECT_NEAR(Strip().Vertices.back().y, Strip().HalfWidth, 0.05f);

    ASSERT_TRUE(IsSteppingTo("S2", 0.5f));
    // This normal is at right angles to the direction (0, 0.6, 0.8), as 0.8 * 0.6 - 0.6 * 0.8 is
    // 0. That direction rises 0.6 over 0.8, which is 3 in 4.
    EXPECT_TRUE(Near(Strip().RowNormals[6], {0, 0.8f, -0.6f})) << "between two flights it rises 3 in 4";
    ASSERT_TRUE(ArrivesOn("Top"));
    EXPECT_NEAR(Strip().Vertices.back().y, 0, 1e-3f);
}

TEST_F(WalkerStep, DoorHidesThePlayerUntilTheFarSideLetsHimOut) {
    Load(R"(
        - {name: In, prefab: Door, position: [0, 0, 1], components: {PathConnector: {Partner: Out}}}
        - {name: Out, prefab: Door, position: [6, 2, 0], components: {PathConnector: {ExitEnabled: false}}}
        - {name: Porchway, prefab: Tile, position: [6, 2, -1]})");
    TapBrush("In");
    ASSERT_TRUE(ArrivesOn("Out"));
    // The player has reached Out but can't leave it, so he stays hidden and takes no taps.
    stage.Wait(1);
    EXPECT_FALSE(stage.Get<Renderer>("Player/Model/Figure/Body").IsEnabled());
    EXPECT_FALSE(Control().CanWalkNow());

    // Opening the exit is enough to bring him out onto Porchway; no further tap is made.
    stage.Get<PathConnector>("Out").EnableExit();
    ASSERT_TRUE(ArrivesOn("Porchway"));
    EXPECT_TRUE(stage.Get<Renderer>("Player/Model/Figure/Body").IsEnabled());
}

TEST_F(WalkerStep, PlayerHaltsBeforeAnotherWalkerUntilItIsGone) {
    Load(R"(
        - {name: A, prefab: Tile, position: [0, 0, 1]}
        - {name: B, prefab: Tile, position: [0, 0, 2]}
        - {name: C, prefab: Tile, position: [0, 0, 3]}
        - {name: Crab, prefab: Crab, position: [0, 0, 2], components: {NpcWalker: {Held: true, AltIdle: true}}})");
    // The second attempt starts from A and ends there too, but must not log the message again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TapBrush("C");
        stage.Wait(1);
        EXPECT_EQ(Player().State, Halted);
        EXPECT_TRUE(Near(stage.PositionOf("Player"), {0, 0, 1}));
    }
    EXPECT_EQ(stage.CountLogged("The path leads through Crab"), 1);

    // The way back is free, so a halted player can still turn round and leave.
    TapBrush("Home");
    ASSERT_TRUE(ArrivesOn("Home"));
    stage.Find("Crab").SetActive(false);
    TapBrush("C");
    EXPECT_TRUE(ArrivesOn("C"));
}

}  // namespace
}  // namespace game
