/*
 * Sends the player along paths by tapping, and disturbs taps, brushes and mechanisms on the way.
 * Most tests load a few brushes, tap one, and use IsSteppingTo to catch the player at a known part
 * of a step. They then move, hide or tap something and check where he comes to rest. ArrivesOn is
 * used where he has to get somewhere, and a fixed wait before IsStandingOn where he has to stay.
 */
#include "engine/graphics/renderers/ParticleSystem.h"
#include "game/flow/checkpoints/Checkpoint.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"
#include "tests/game/navigation/walkers/Walk.h"

namespace game {
namespace {

using namespace engine;
using test::Near;

using PlayerPath = Walk;

// Home, A and B run along +z, and C lies to the side of B, so C is three steps from Home. Island
// touches none of them. The text starts with a line break because it is appended to a list of
// other objects.
constexpr std::string_view kPier = R"(
        - {name: A, prefab: Tile, position: [0, 0, 1]}
        - {name: B, prefab: Tile, position: [0, 0, 2]}
        - {name: C, prefab: Tile, position: [1, 0, 2]}
        - {name: Island, prefab: Tile, position: [4, 0, -3]})";

TEST_F(PlayerPath, TapWalksThreeBrushesASecondAndMarksTheGoal) {
    Load(kPier);
    TapBrush("C");
    stage.Step();
    EXPECT_EQ(stage.Get<ParticleSystem>("Ripple").ParticleCount(), 1);
    EXPECT_TRUE(Near(stage.PositionOf("Ripple"), {1, 0, 2}, 0.101f));

    ASSERT_TRUE(IsSteppingTo("A"));
    // The clock starts with the first step and not with the tap, so the time is that of three
    // steps alone.
    const float start = Time::Now();
    ASSERT_TRUE(ArrivesOn("C"));
    EXPECT_NEAR(Time::Now() - start, 1, 0.04f);
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {1, 0, 2}));
    // The last step leads from (0, 0, 2) to (1, 0, 2), so the player ends up facing +x.
    EXPECT_TRUE(Near(Player().GetTransform().Forward(), {1, 0, 0}));
}

TEST_F(PlayerPath, JoinOnScreenIsCrossedSmoothlyAtTheNearerDepth) {
    // Moving a point by (3, -3, 3) goes along the view and leaves it in the same place on screen.
    // Near thus appears at (0, 0, -1), directly behind Home, though it is really higher and closer
    // to the camera.
    Load(R"(
        - {name: Near, prefab: Tile, position: [-3, 3, -4]})");
    for (const char* goal : {"Near", "Home"}) {
        TapBrush(goal);
        Vector2 last = stage.ScreenPointOf("Player");
        ASSERT_TRUE(stage.WaitUntil([&] {
            const Vector2 now = stage.ScreenPointOf("Player");
            EXPECT_LT(Vector2::Distance(now, std::exchange(last, now)), 2) << "pixels in a frame";
            if (Player().State == WalkerState::Walking) {
                // In both directions the player walks at the height of Near, the closer brush. At
                // Home's depth, Near could be drawn over him.
                EXPECT_NEAR(stage.PositionOf("Player").y, 3, 1e-3f);
            }
            return IsStandingOn(goal);
        }));
        // Once he stands, he is back at the true position of the brush.
        EXPECT_TRUE(Near(stage.PositionOf("Player"), stage.PositionOf(goal)));
    }
}

TEST_F(PlayerPath, LinkedObjectSetsTheDepthButNotThePlaceOnScreen) {
    Load(R"(
        - {name: Post, position: [-2, 3.5, -4]})");
    Brush("Home")->LinkedObject = stage.Find("Post");
    stage.Step();
    // The point (-3, 3, -3) is the origin moved along the view towards the camera, so the player
    // looks unmoved but is drawn in front of more.
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {-3, 3, -3}));

    stage.Find("Post").GetTransform().SetPosition({-2, -1, -4});
    stage.Step();
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {0, 0, 0})) << "it is below the brush";
}

TEST_F(PlayerPath, NewTapTakesOverWhenTheStepEnds) {
    Load(kPier);
    TapBrush("C");
    // The player is between A and B here. He first has to finish the step, which takes him to z 2,
    // and only then turns back; x stays 0 because he never sets off for C.
    ASSERT_TRUE(IsSteppingTo("B", 0.2f));
    TapBrush("Home");
    float farthest = 0;
    ASSERT_TRUE(stage.WaitUntil([&] {
        farthest = std::max(farthest, stage.PositionOf("Player").z);
        EXPECT_NEAR(stage.PositionOf("Player").x, 0, 1e-3f);
        return IsStandingOn("Home");
    }));
    EXPECT_NEAR(farthest, 2, 0.06f);
}

TEST_F(PlayerPath, UnreachableTapWhileAPathWaitsLeavesThePlayerOnFirmGround) {
    Load(kPier);
    TapBrush("C");
    ASSERT_TRUE(IsSteppingTo("A"));
    TapBrush("B");
    // The path to B is waiting for the step to A to end when the tap on Island finds no route. The
    // player must still finish on A, and the next tap must work as usual.
    ASSERT_TRUE(stage.WaitUntil([&] { return Player().PathPending; }));
    TapBrush("Island");
    EXPECT_TRUE(ArrivesOn("A"));
    TapBrush("C");
    EXPECT_TRUE(ArrivesOn("C"));
}

TEST_F(PlayerPath, HeldOrBlockedFingerDoesNotWalk) {
    Load(kPier);
    const Vector2 point = stage.ScreenPointOf("B");
    // A drag that starts and ends at the same point is a finger held still for a second.
    stage.Drag(point, point, 1, 35);
    Control().BlockFor(0.5f);
    // The block lasts 0.5 seconds, so 0.2 are left when the tap comes.
    stage.Wait(0.3f);
    stage.Tap(point);
    stage.Wait(1);
    EXPECT_TRUE(IsStandingOn("Home"));
}

TEST_F(PlayerPath, WithDoubleTapZoomOnlyAConfirmedSingleTapWalks) {
    // The camera setting belongs inside the rig, which Load does not let a test change, so the
    // whole start is written out here.
    stage.Load(Format("{}{}", R"(
        - name: Rig
          prefab: LevelRig
          children: [{name: CameraRig/MainCamera, components: {CameraController: {DoubleTapZoom: true}}}]
        - {name: Player, prefab: Player}
        - {name: Home, prefab: Tile})",
                      kPier));
    stage.Wait(0.6f);
    // Two quick taps on the same brush count as a double tap and start no walk.
    TapBrush("B");
    TapBrush("B");
    stage.Wait(1);
    TapBrush("A");
    // A single tap is held back until no second one can follow, so the player still stands on Home
    // after 0.45 seconds.
    stage.Wait(0.45f);
    EXPECT_TRUE(IsStandingOn("Home"));
    EXPECT_TRUE(ArrivesOn("A"));
}

TEST_F(PlayerPath, SceneryWithAWalkTargetSendsThePlayerToItsBrush) {
    Load(std::string(kPier) + R"(
        - {name: Sign, position: [0, 6, 0], components: {SphereCollider: {}, WalkTargetPoint: {LinkedBrush: B}}})");
    // The sign leads to B, so a closed B makes a tap on the sign do nothing.
    Brush("B")->Open = false;
    stage.TapOn("Sign");
    stage.Wait(1);
    EXPECT_TRUE(IsStandingOn("Home"));

    Brush("B")->Open = true;
    stage.TapOn("Sign");
    EXPECT_TRUE(ArrivesOn("B"));
}

TEST_F(PlayerPath, StopReturnsToTheBrushThatTheStepBeganOn) {
    Load(kPier);
    TapBrush("C");
    // Stop takes the player back to A even at 0.7 of the step, where a step broken by a moving
    // brush would be completed.
    ASSERT_TRUE(IsSteppingTo("B", 0.7f));
    Control().Stop();
    stage.Wait(1);
    EXPECT_TRUE(IsStandingOn("A"));
}

// Raft is the only link between A and Far, and the only brush here that is not static. Moving it
// breaks the path on either side of it.
constexpr std::string_view kRaft = R"(
        - {name: A, prefab: Tile, position: [0, 0, 1]}
        - name: Winch
          components: {Rotator: {CheckOccupancy: false}}
          children:
            - {name: Raft, prefab: Tile, position: [0, 0, 2], components: {NavBrushComponent: {IsStatic: false}}}
        - {name: Far, prefab: Tile, position: [0, 0, 3]})";

TEST_F(PlayerPath, BrokenStepIsGivenUpEarlyAndCompletedLate) {
    // Each row waits until the player is the given part of the way to a brush, and then shifts
    // Raft sideways. With a shift of 1, he returns to A at 0.5 but completes the step at 0.7. A
    // shift of 0.2 leaves the brushes joined, so he walks on to Far, unless occupancy is checked:
    // then even that sends him back to A.
    const struct {
        const char* heading;
        float progress;
        float drift;
        bool isGuarded;
        const char* end;
    } cases[] = {
        {"A", 0.5f, 1, false, "A"},          // the path breaks ahead
        {"Raft", 0.5f, 1, false, "A"},       // early
        {"Raft", 0.7f, 1, false, "Raft"},    // late
        {"Raft", 0.7f, 1, true, "A"},        // boarding a guarded mechanism is given up at any time
        {"Raft", 0.2f, 0.2f, false, "Far"},  // a small drift does no harm
        {"Raft", 0.2f, 0.2f, true, "A"},     // unless the mechanism is guarded
    };
    for (const auto& [heading, progress, drift, isGuarded, end] : cases) {
        SCOPED_TRACE(Format("{} of the way to {}, drift {}, guarded {}", progress, heading, drift, isGuarded));
        Load(kRaft);
        stage.Get<DraggableMechanism>("Winch").CheckOccupancy = isGuarded;
        TapBrush("Far");
        ASSERT_TRUE(IsSteppingTo(heading, progress));
        stage.Find("Raft").GetTransform().Translate({drift, 0, 0});
        stage.Wait(1.5f);
        EXPECT_TRUE(IsStandingOn(end));
    }
}

TEST_F(PlayerPath, WaitingPathDoesNotCarryThePlayerOverABrokenStep) {
    Load(kRaft);
    TapBrush("Raft");
    ASSERT_TRUE(IsSteppingTo("Raft"));
    TapBrush("Far");
    // The path to Far has been found but can't start before the step to Raft ends. When that step
    // breaks, the waiting path must not take him onto Raft.
    ASSERT_TRUE(stage.WaitUntil([&] { return Player().PathPending; }));
    stage.Find("Raft").GetTransform().Translate({1, 0, 0});
    stage.Wait(1);
    EXPECT_TRUE(IsStandingOn("A"));
}

TEST_F(PlayerPath, PathPassesOverABrushThatHasShrunkToAPoint) {
    Load(kPier);
    TapBrush("B");
    ASSERT_TRUE(IsSteppingTo("A", 0.7f));
    stage.Find("A").GetTransform().SetLocalScale(Vector3::Zero());
    // The wait ends at the first change of brush. If the player were put on the shrunken A even
    // for one frame, the next check would see it.
    ASSERT_TRUE(stage.WaitUntil([&] { return Player().CurrentBrush != Brush("Home"); }));
    EXPECT_EQ(Player().CurrentBrush, Brush("B"));
}

TEST_F(PlayerPath, BrushThatVanishesAheadStopsThePlayer) {
    for (const bool isDestroyed : {false, true}) {
        Load(kRaft);
        TapBrush("Far");
        // At 0.8 a step to a shifted brush would be completed. Here there is no brush left to
        // stand on, so he goes back to A, whether Raft is destroyed or only inactive.
        ASSERT_TRUE(IsSteppingTo("Raft", 0.8f));
        if (isDestroyed) {
            Scene::Destroy(stage.Find("Raft"));
        } else {
            stage.Find("Raft").SetActive(false);
        }
        EXPECT_TRUE(ArrivesOn("A"));
    }
}

TEST_F(PlayerPath, TapDuringAMoveIsRetriedIfItEndsWithinASecond) {
    for (const auto& [seconds, end] : {std::pair{0.7f, "Far"}, {1.2f, "Home"}}) {
        Load(kRaft);
        Transform& raft = stage.Find("Raft").GetTransform();
        raft.Translate({5, 0, 0});
        // The links are renewed while Raft is away, so Far can't be reached when the tap comes.
        Navigation().Refresh();

        Navigation().BeginMove(raft.GetGameObject());
        TapBrush("Far");
        stage.Wait(seconds);
        // Raft is back in the row before the move ends, so a retried tap finds the way. After 0.7
        // seconds the tap still counts; after 1.2 it has lapsed and the player stays on Home.
        raft.Translate({-5, 0, 0});
        Navigation().EndMove();
        stage.Wait(2);
        EXPECT_TRUE(IsStandingOn(end)) << seconds;
    }
}

TEST_F(PlayerPath, PlayerWithNothingUnderfootIsReportedAndStaysPut) {
    Load(kPier);
    Player().PlaceAt({9, 0, 9});
    TapBrush("B");
    stage.Wait(1);
    stage.TakeErrors();
    // The message must appear exactly once, and the tap must not lead to a null reference.
    EXPECT_EQ(stage.CountLogged("No brush under the player"), 1);
    EXPECT_EQ(stage.CountLogged("NullReference"), 0);
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {9, 0, 9}));

    // Back on A at z 1 the player can walk again, so the failed tap has left nothing behind.
    Player().PlaceAt({0, 0, 1});
    TapBrush("B");
    EXPECT_TRUE(ArrivesOn("B"));
}

TEST_F(PlayerPath, RestartPutsPlayerLevelAndCameraBackAtTheCheckpoint) {
    // Raft starts at Adrift, away from the row, and fills the gap between Landing and Beyond only
    // once it has moved to Moored. The checkpoint's restore sequence starts that move, so reaching
    // Beyond at the end proves that it ran.
    constexpr std::string_view kLevel = R"(
        - {name: Rig, prefab: LevelRig, components: {CheckpointStore: {}, CheckpointGroup: {Checkpoints: [Saved]}}}
        - {name: Player, prefab: Player}
        - {name: Home, prefab: Tile}
        - {name: Landing, prefab: Tile, position: [5, 0, 0]}
        - {name: Beyond, prefab: Tile, position: [7, 0, 0]}
        - {name: Moored, position: [6, 0, 0]}
        - {name: Adrift, position: [6, 0, 4]}
        - name: Raft
          prefab: Tile
          position: [6, 0, 4]
          components: {NavBrushComponent: {IsStatic: false}, PointMover: {PointA: Adrift, PointB: Moored}}
        - name: Saved
          position: [5, 0, 0]
          components:
            CameraFocusPoint: {}
            Checkpoint:
              FocusPoint: .
              RestoreSequence:
                Actions: [{Kind: Invoke, Target: Raft, ComponentTypeName: PointMover, MethodName: MoveForward}])";
    stage.Load(kLevel, "BoathouseLevel");
    stage.Step();
    ASSERT_TRUE(IsStandingOn("Home"));
    // The checkpoint is reached by a call while the player is still on Home, so standing on
    // Landing later can only come from the restored checkpoint.
    stage.Get<Checkpoint>("Saved").Reach();

    stage.Restart();
    // The level is opened under the name that it was loaded with.
    stage.Open("BoathouseLevel");
    stage.Wait(0.6f);
    EXPECT_TRUE(IsStandingOn("Landing"));
    EXPECT_LT(Vector2::Distance(stage.ScreenPointOf("Player"), {384, 512}), 0.1f);
    TapBrush("Beyond");
    EXPECT_TRUE(ArrivesOn("Beyond"));
}

}  // namespace
}  // namespace game
