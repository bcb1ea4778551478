/*
 * Plays cranks, dials and sliding tracks that carry shared pieces or hold one another back. Each
 * test builds a scene from text and works its handles in turn, so every step starts from the pose
 * the earlier ones left. A HandleGrip serves where the state in mid-turn matters; TurnHandle and
 * SlideHandle make the whole gesture, and their result tells whether the handle gave way.
 */
#include "game/mechanisms/interlocks/RotatorLockIn.h"
#include "game/mechanisms/touch/TouchTarget.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "tests/game/mechanisms/Workshop.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// Each face moves the parts on the side of the cube where its wheel or gear stands: Right those at
// z -1, Left those at x -1, Top those at y 1, Bottom those at y -1.
TEST(PieceAssembler, TurnsOneFaceAtATimeAndKeepsThePartsOnTheGrid) {
    Workshop shop(R"(
        - name: Cube
          position: [3, 0, -3]
          components:
            PieceAssembler:
              {Home: ., Parts: [P1, P2, P3], MechanismA: Right, MechanismB: Left, MechanismC: Top, MechanismD: Bottom}
          children:
            - {name: Right, prefab: CrankZ, children: [{name: Wheel, position: [0, 0, -1.5]}]}
            - {name: Left, prefab: Crank, children: [{name: Wheel, position: [-1.5, 0, 0]}]}
            - {name: Top, prefab: Dial, children: [{name: Gear, position: [0, 3.5, 0]}]}
            - {name: Bottom, prefab: Dial, children: [{name: Gear, position: [0, -3, 0]}]}
            - {name: P1, position: [-1, 1, -1]}
            - {name: P2, position: [1, 1, -1]}
            - {name: P3, position: [-1, -1, 1]}
    )");
    // The part must hang under Cube again too, since its local position is only comparable in the
    // cube's frame.
    const auto isAt = [&](const char* part, const Vector3& place) {
        return shop.TransformOf(part).Parent()->GetName() == "Cube" &&
               shop.TransformOf(part).LocalPosition().Equals(place);
    };
    HandleGrip grip(shop, "Right");
    grip.Turn(90, 0.5f);
    EXPECT_FALSE(shop.RotatorOf("Left").Interactable);
    grip.LetGo();
    // A quarter turn about z takes (x, y) to (-y, x): P1 goes from (-1, 1) to (-1, -1) and P2 from
    // (1, 1) to (-1, 1). P3 lies at z 1 and stays.
    EXPECT_TRUE(isAt("P1", {-1, -1, -1}) && isAt("P2", {-1, 1, -1}) && isAt("P3", {-1, -1, 1}));

    ASSERT_TRUE(TurnHandle(shop, "Bottom", 90));
    EXPECT_TRUE(isAt("P1", {-1, -1, 1}) && isAt("P2", {-1, 1, -1}) && isAt("P3", {1, -1, 1}));
    ASSERT_TRUE(TurnHandle(shop, "Left", 90));
    EXPECT_TRUE(isAt("P1", {-1, -1, -1}) && isAt("P2", {-1, 1, 1}) && isAt("P3", {1, -1, 1}));
    ASSERT_TRUE(TurnHandle(shop, "Top", 180));
    EXPECT_TRUE(isAt("P1", {-1, -1, -1}) && isAt("P2", {1, 1, -1}));
}

TEST(IdleHandleAttachment, HandsThePieceToWhateverTurns) {
    Workshop shop(R"(
        - {name: Roll, prefab: Crank, children: [{name: Wheel, position: [-4, 0, 0]}]}
        - {name: Pitch, prefab: CrankZ, children: [{name: Wheel, position: [0, 0, -2]}]}
        - {name: Yaw, prefab: Dial, children: [{name: Gear, position: [0, -4, 0]}]}
        - name: Piece
          position: [0, 0, 1]
          components:
            IdleHandleAttachment:
              {Piece: ., MechanismA: Roll, MechanismB: Pitch, MechanismC: Yaw, HandlesA: [Roll/Wheel],
               HandlesB: [Pitch/Wheel], HandlesC: [Yaw/Gear]}
    )");
    HandleGrip grip(shop, "Yaw");
    grip.Turn(90, 0.5f);
    EXPECT_FALSE(shop.Get<TouchTarget>("Pitch/Wheel").Enabled);
    grip.LetGo();
    // A quarter turn about y takes (0, 0, 1) to (1, 0, 0), and the piece's forward axis with it.
    // Only because of that can the pitch turn below, about z, lift the axis to up.
    EXPECT_TRUE(Near(shop.PositionOf("Piece"), {1, 0, 0}));

    ASSERT_TRUE(TurnHandle(shop, "Pitch", 90));
    EXPECT_TRUE(Near(shop.TransformOf("Piece").Forward(), Vector3::Up()));
}

TEST(MechanismInterlock, FreesTheCrankOnlyWhileBothBoltsAreHome) {
    // BoltA starts at 1 on its track and BoltB at 0, and home is 0 for both. So BoltA must first
    // slide by -1, and BoltB's slide to 1 locks the crank again.
    Workshop shop(R"(
        - {name: BoltA, prefab: Slider, position: [1, 0, 3], components: {TrackHandle: {MoveX: true, MaxX: 1}}}
        - {name: BoltB, prefab: Slider, position: [3, 0, 0], components: {TrackHandle: {MoveZ: true, MaxZ: 1}}}
        - name: Gate
          prefab: CrankZ
          position: [2, 0, -4]
          components: {MechanismInterlock: {TrackA: BoltA, TrackB: BoltB, Handle: Gate/Wheel}}
    )");
    EXPECT_FALSE(TurnHandle(shop, "Gate", 90));
    ASSERT_TRUE(SlideHandle(shop, "BoltA", {-1, 0, 0}));
    EXPECT_TRUE(TurnHandle(shop, "Gate", 90));
    ASSERT_TRUE(SlideHandle(shop, "BoltB", {0, 0, 1}));
    EXPECT_FALSE(TurnHandle(shop, "Gate", 90));
}

TEST(RotatorLockIn, GivesThePiecesToTheOneThatIsAwayAndLocksTheRest) {
    // T1 and T2 start on the same spot, so their colliders stand 2 above and 2 below it to let
    // each be gripped by itself.
    Workshop shop(R"(
        - {name: R1, prefab: Crank, position: [-3, 4, 3], components: {Rotator: {Limited: true, MinAngle: -90}}}
        - {name: R2, prefab: CrankZ, position: [3, 4, -3], components: {Rotator: {Limited: true, MaxAngle: 90}}}
        - name: Home
          position: [2, 0, 0]
          children:
            - {name: T1, components: {TrackHandle: {MoveX: true, MaxX: 2}, BoxCollider: {Center: [0, 2, 0]}}}
            - {name: T2, components: {TrackHandle: {MoveZ: true, MaxZ: 2}, BoxCollider: {Center: [0, -2, 0]}}}
        - {name: Shared}
        - {name: Carried}
        - {name: Pen, prefab: Tile, position: [-3, -5, 0]}
        - {name: Crab, prefab: Crab, position: [-3, -5, 0], components: {NpcWalker: {Held: true}}}
        - name: It
          components:
            SelectorItem: {}
            IndexedSelector: {Items: [., ., ., .]}
            RotatorLockIn:
              {Shared: Shared, Carried: Carried, Selector: ., WalkerA: Crab, WalkerB: Crab, TrackHome: Home,
               Rotator1: R1, RotatorParent1: R1, Collider1: R1/Wheel, AnimRoot1: R1,
               Rotator2: R2, RotatorParent2: R2, Collider2: R2/Wheel, AnimRoot2: R2,
               Track1: T1, TrackParent1: T1, Collider3: T1, AnimRoot3: T1,
               Track2: T2, TrackParent2: T2, Collider4: T2, AnimRoot4: T2}
    )");
    ASSERT_TRUE(TurnHandle(shop, "R1", -90));
    EXPECT_TRUE(Near(shop.PositionOf("Shared"), shop.PositionOf("R1")));
    EXPECT_FALSE(TurnHandle(shop, "R2", 90));
    ASSERT_TRUE(TurnHandle(shop, "R1", 90));

    ASSERT_TRUE(SlideHandle(shop, "T1", {2, 0, 0}));
    EXPECT_TRUE(Near(shop.PositionOf("Carried"), {4, 0, 0}));
    // T2 was not slid itself: it goes from (2, 0, 0) along with the track that is away, as T1 does
    // below when T2 is slid.
    EXPECT_TRUE(Near(shop.PositionOf("T2"), {4, 0, 0}));
    EXPECT_FALSE(shop.Get<NpcWalker>("Crab").Held);
    ASSERT_TRUE(SlideHandle(shop, "T1", {-2, 0, 0}));
    EXPECT_TRUE(shop.Get<NpcWalker>("Crab").Held);

    ASSERT_TRUE(SlideHandle(shop, "T2", {0, 0, 2}));
    EXPECT_TRUE(Near(shop.PositionOf("T1"), {2, 0, 2}));
    ASSERT_TRUE(SlideHandle(shop, "T2", {0, 0, -2}));

    shop.Get<RotatorLockIn>("It").LockAll();
    // The same turn from the same pose went through at the start, so the refusal comes from
    // LockAll.
    EXPECT_FALSE(TurnHandle(shop, "R1", -90));
}

}  // namespace
}  // namespace test
