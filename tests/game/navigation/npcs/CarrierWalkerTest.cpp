/*
 * Moves tortoises over tiles and checks where they stop, what they carry and what the player can
 * reach afterwards. Lead drags a tortoise on the screen; tests that need finer control set IsHeld
 * and the target point themselves and go on frame by frame. A tortoise's deck is itself a brush,
 * one unit above the tile below it, so the player or another tortoise can stand on it and ride
 * along. Two tests begin the same layout twice, to see that each scene starts afresh.
 */
#include "game/navigation/npcs/CarrierWalker.h"

#include "engine/animation/Animation.h"
#include "game/navigation/npcs/WalkerMarkers.h"
#include "tests/game/navigation/Layout.h"

namespace {

using namespace engine;
using namespace game;
using test::Layout;
using test::Near;

constexpr Vector3 kEast{1, 0, 0};

/// Takes a tortoise by its shell, and pulls for long enough for it to catch up.
void Lead(Layout& level, std::string_view tortoise, Vector3 offset) {
    // The place to grab is worked out before the wait, so the tortoise has to be at rest when Lead
    // is called. The offset is in world units, and both ends of the drag are then turned into
    // screen points.
    const Vector3 shell = level.PositionOf(tortoise) + Vector3{-0.3f, 0.3f, -0.3f};
    level.Wait(0.6f);
    level.Drag(level.ScreenPoint(shell), level.ScreenPoint(shell + offset), 30, 120);
    level.Wait(0.5f);
}

TEST(CarrierWalker, FerriesThePlayerAndRelinksWhereItStops) {
    Layout level({0, 1, 1});
    // At x 0 the deck is at {0, 1, 0}, beside Home at {0, 1, 1}. Three tiles on, it is beside
    // Landing at {3, 1, 1}, so the ride trades one link for the other.
    level.AddRow("T", {}, kEast, 5);
    level.Add("Landing", "Tile", {3, 1, 1});
    level.Add("Tortoise", "Tortoise", {});
    level.Begin();
    ASSERT_TRUE(level.WalkByTap("Tortoise/Deck"));
    EXPECT_FALSE(level.Brush("Landing").Reachable);

    Lead(level, "Tortoise", kEast * 3);
    EXPECT_TRUE(Near(level.PositionOf("Tortoise"), {3, 0, 0}));
    EXPECT_TRUE(Near(level.PositionOf("Player"), {3, 1, 0}));
    EXPECT_FALSE(level.Brush("Home").Reachable);
    EXPECT_TRUE(level.WalkByTap("Landing"));
}

TEST(CarrierWalker, StopsShortOfWhatItMayNotStepOn) {
    // The first case is the one where the third tile may be used, so the tortoise reaches x 2. In
    // the others it has to stop at x 1, the end of the plain row.
    const struct {
        const char* prefab;
        Vector3 at;
        const char* keys;
        bool occupied;
        float stopsAt;
    } cases[] = {
        {"Tile", {2, 0, 0}, "components: {NavBrushComponent: {Kind: CarrierTrack}}", false, 2},
        {"Tile", {2, 0, 0}, "", true, 1},
        {"Tile", {2, 0, 0}, "components: {NavBrushComponent: {Blocked: true}}", false, 1},
        {"Stairs", {2, 0.5f, 0}, "rotation: [0, 90, 0]", false, 1},
    };
    for (const auto& c : cases) {
        Layout level;
        level.AddRow("T", {}, kEast, 2);
        level.Add("Third", c.prefab, c.at, c.keys);
        level.Add("Tortoise", "Tortoise", {});
        if (c.occupied) level.Add("Crab", "Crab", c.at, "components: {NpcWalker: {Held: true, AltIdle: true}}");
        level.Begin();
        // Pulls to x 4, beyond the last tile, so the drag itself never is what ends the walk
        // early.
        Lead(level, "Tortoise", kEast * 4);
        EXPECT_TRUE(Near(level.PositionOf("Tortoise"), kEast * c.stopsAt)) << c.prefab << c.keys;
        // A walker is named as the obstacle only in the case with the crab, not for a blocked tile
        // or for stairs.
        EXPECT_EQ(static_cast<bool>(level.Get<CarrierWalker>("Tortoise").BlockingWalker), c.occupied);
    }
}

TEST(CarrierWalker, PassesWhereADismissedCrabStood) {
    Layout level;
    level.AddRow("T", {}, kEast, 3);
    level.Add("Tortoise", "Tortoise", {});
    level.Add("Crab", "Crab", kEast * 2, "components: {NpcWalker: {Held: true, AltIdle: true}}");
    level.Begin();
    // The crab is switched off after Begin, so it was present when the level started. The tile
    // must count as free again without any relinking by the test.
    level.Find("Crab").SetActive(false);
    Lead(level, "Tortoise", kEast * 2);
    EXPECT_TRUE(Near(level.PositionOf("Tortoise"), kEast * 2));
}

TEST(CarrierWalker, AZoneTurnsItsVaneAndLimitsItsFidgeting) {
    Layout level({-6, 0, 6}, {.frameSeconds = 0.25});
    level.Add("T0", "Tile", {});
    level.Add("Tortoise", "Tortoise", {});
    level.Add("Zone", "", {},
              "components: {BoxCollider: {}, CarrierZone: {TurnsIndicatorTo90: true, AllowsIdleClipB: true}}");
    level.Begin();
    const Animation& animation = level.Get<Animation>("Tortoise");
    const auto fidgets = [&] {
        std::string seen;
        // 2000 frames of 0.25 seconds make 500 seconds, to give each permitted clip time to turn
        // up.
        for (int frame = 0; frame < 2000; ++frame) {
            level.Step();
            for (const char clip : {'A', 'B', 'C', 'D'}) {
                // A letter is added only once, and the sort below removes the order in which the
                // clips came, so the result is a plain set of names.
                if (animation.IsPlaying(Format("Idle{}", clip)) && seen.find(clip) == seen.npos) seen += clip;
            }
        }
        std::ranges::sort(seen);
        return seen;
    };
    const Transform& vane = level.Find("Vane").GetTransform();
    EXPECT_EQ(fidgets(), "AB");
    EXPECT_TRUE(Near(vane.Forward(), kEast));

    // Takes the zone 5 units away from the tortoise. The limit on the clips has to end, and the
    // vane has to turn from 90 degrees to 180.
    level.MoveBy("Zone", kEast * 5);
    EXPECT_EQ(fidgets(), "ABCD");
    EXPECT_TRUE(Near(vane.Forward(), {0, 0, -1}));
}

TEST(CarrierWalker, CarriesAnotherWithoutLagInEveryScene) {
    Layout level;
    level.AddRow("T", {}, kEast, 3);
    level.Add("Upper", "Tortoise", {0, 1, 0});  // updates first
    level.Add("Lower", "Tortoise", {});
    for (int scene = 0; scene < 2; ++scene) {
        // The same layout is started a second time, and the tortoise is fetched again for that
        // scene. The link between carrier and rider has to be there right after each start.
        level.Begin();
        CarrierWalker& lower = level.Get<CarrierWalker>("Lower");
        EXPECT_TRUE(lower.HasRiderCarrier());
        for (int frame = 0; frame < 60; ++frame) {
            lower.IsHeld = true;
            lower.set_TargetPoint(LevelController::WorldToLevel(kEast * 2));
            level.Step();
            // Upper updates before Lower has moved, so a plain copy of the deck's place would be
            // one frame old. Checking in each frame shows such a lag, which the final position
            // would hide.
            ASSERT_TRUE(Near(level.PositionOf("Upper"), level.PositionOf("Lower/Deck"))) << "frame " << frame;
        }
        EXPECT_TRUE(Near(level.PositionOf("Upper"), {2, 1, 0}));
    }
}

TEST(CarrierWalker, ATightRadiusHoldsOnlyInTheSceneThatAskedForIt) {
    // Comes to about {1.07, 0, -0.07}.
    const Vector3 ajar = kEast + Vector3{1, 0, -1}.Normalized() * 0.1f;  // linked, though 0.1 apart on screen
    Layout level;
    level.Add("T0", "Tile", {});
    level.Add("Ajar", "Tile", ajar);
    level.Add("Tortoise", "Tortoise", {});
    // The tight scene has to come first: only then would a radius left over from it show up in the
    // second scene, as a tortoise that does not move.
    for (const bool tight : {true, false}) {
        level.Begin();
        if (tight) CarrierWalker::UseTightConnectRadius();
        Lead(level, "Tortoise", kEast);
        EXPECT_TRUE(Near(level.PositionOf("Tortoise"), tight ? Vector3{} : ajar)) << tight;
    }
}

TEST(CarrierWalker, KeepsItsHeadingAcrossBrushesAndTurnsWithTheOneItIsOn) {
    Layout level;
    level.Add("T0", "Tile", {});
    // The turntable starts out facing the other way. A tortoise that took over the heading of its
    // brush on arrival would face {0, 0, -1}, not {0, 0, 1}.
    level.Add("Turntable", "Tile", kEast, Format("rotation: [0, 180, 0], {}", Layout::kMovable));
    level.Add("Tortoise", "Tortoise", {});
    level.Begin();
    Lead(level, "Tortoise", kEast);
    const Transform& tortoise = level.Find("Tortoise").GetTransform();
    EXPECT_TRUE(Near(tortoise.Forward(), {0, 0, 1}));
    // Now the brush turns under a standing tortoise, which has to turn by the same 90 degrees,
    // from +z to east.
    level.Find("Turntable").GetTransform().Rotate(Vector3::Up(), 90);
    level.Step();
    EXPECT_TRUE(Near(tortoise.Forward(), kEast));
}

TEST(CarrierWalker, FallsBackWhenTheBrushAheadMovesAway) {
    Layout level;
    level.Add("T0", "Tile", {});
    level.Add("Raft", "Tile", kEast, Layout::kMovable);
    level.Add("Tortoise", "Tortoise", {});
    level.Begin();
    CarrierWalker& tortoise = level.Get<CarrierWalker>("Tortoise");
    // Held by hand and not through Lead, which would return only after the walk. The raft has to
    // move while the tortoise is between two brushes, and the assertion on Walking makes sure of
    // that.
    tortoise.IsHeld = true;
    tortoise.set_TargetPoint(LevelController::WorldToLevel(kEast));
    level.Step(5);
    ASSERT_EQ(tortoise.State, WalkerState::Walking);
    // The raft goes to x 2 and leaves a gap. The tortoise has to return to the tile it came from,
    // and it is let go as well.
    level.MoveBy("Raft", kEast);
    level.Wait(1);
    EXPECT_TRUE(Near(level.PositionOf("Tortoise"), {}));
    EXPECT_FALSE(tortoise.IsHeld);
}

TEST(CarrierWalker, TwoThatCarryEachOtherGiveAnError) {
    Layout level;
    level.AddRow("T", {}, kEast, 2);
    level.Add("Lower", "Tortoise", {});
    level.Add("Upper", "Tortoise", {0, 1, 0});
    level.Begin();
    CarrierWalker& lower = level.Get<CarrierWalker>("Lower");
    // Upper already stands on Lower's deck. Putting Lower on Upper's deck closes the circle, so
    // that each would have to be placed by the other.
    lower.CurrentBrush = level.Brush("Upper/Deck");
    lower.NextBrush = level.Brush("T1");
    level.Step();
    EXPECT_TRUE(level.TakeError("RecursionError"));
}

TEST(WalkerMarkers, AScriptedWalkWaitsForASpawnedCarrierToBridgeTheGap) {
    Layout level({0, 1, 1});
    // Home and Goal are two units apart at height 1. A tortoise on Berth puts its deck at {0, 1,
    // 0}, right between them, but it starts in Pen, 5 units away.
    level.Add("Berth", "Tile", {0, 0, 0});
    level.Add("Pen", "Tile", {5, 0, 0});
    level.Add("Goal", "Tile", {0, 1, -1}, "components: {WalkToPoint: {}}");
    level.Add("Tortoise", "Tortoise", {5, 0, 0});
    level.Add("Spawn", "", {}, "components: {CarrierWalkerSpawn: {Brush: Berth}}");
    level.Begin();
    // The walk is asked for while there is no way across. The request has to last through the wait
    // and be carried out once the carrier is in place.
    level.Get<WalkToPoint>("Goal").Walk();
    level.Wait(1);
    level.Get<CarrierWalkerSpawn>("Spawn").PlaceCarrier();
    EXPECT_TRUE(level.WaitUntil([&] { return level.Player().CurrentBrush == &level.Brush("Goal"); }, 3));
    // A walk by tap over the same deck shows that control has gone back to the player after the
    // scripted walk.
    EXPECT_TRUE(level.WalkByTap("Home")) << "taps work again";
}

}  // namespace
