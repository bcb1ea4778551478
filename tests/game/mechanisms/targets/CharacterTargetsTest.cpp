/*
 * Drags and taps characters and relays with a simulated finger and checks who is held, who moves
 * and when the hold ends. The scenes share a pier of tiles, with the player parked elsewhere so
 * that it does not get in the way. A drag stays down after it has been led, so a test can look at
 * the hold before it lifts the finger or locks the input.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/handles/DragHandle.h"
#include "game/navigation/npcs/CarrierWalker.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace game;

namespace {

/// A level with the player out of the way, and a pier of five tiles along x from the origin.
struct Pier : test::Stage {
    explicit Pier(std::string_view objects) {
        std::string tiles;
        // Each tile ends in a comma, so the caller's objects can follow directly. They are
        // inserted as an argument and therefore keep single braces.
        for (int x = 0; x < 5; ++x) tiles += Format("{{name: Tile{}, prefab: Tile, position: [{}, 0, 0]}}, ", x, x);
        Load(Format(R"([{{name: Rig, prefab: LevelRig}}, {{name: Home, prefab: Tile, position: [0, 0, -5]}},
                        {{name: Player, prefab: Player, position: [0, 0, -5]}}, {} {}])",
                    tiles, objects));
        Wait(0.6f);
    }

    /// On the side of what stands at `place`.
    Vector2 Side(const Vector3& place) const { return ScreenPoint(place + Vector3{0, 0.3f, -0.5f}); }
    // Goes in ten small moves instead of one jump and leaves the finger pressed at the end;
    // releasing it is up to the caller.
    void Lead(const Vector3& from, const Vector3& to) {
        Press(Side(from));
        for (int i = 1; i <= 10; ++i) Move(Side(Vector3::Lerp(from, to, static_cast<float>(i) / 10)));
    }
    void LockInput() {
        // Raises the level's own event, then steps once so that the lock can take effect on a
        // touch in progress.
        LevelController::Hub(LevelEventKind::InputLocked).Raise();
        Step();
    }
};

TEST(CarrierGrabTarget, TheCarrierFollowsTheFingerUntilItIsLiftedOrCancelled) {
    for (const bool cancel : {false, true}) {
        Pier pier("{name: Tortoise, prefab: Tortoise}");
        const CarrierWalker& carrier = pier.Get<CarrierWalker>("Tortoise");
        pier.Lead({}, {4, 0, 0});
        // Past 1.2 the carrier is between two tiles. After a release or a cancel it may finish the
        // way to the tile at 2 but must not go on to the finger at 4, which is why the limit below
        // is 2.01.
        ASSERT_TRUE(pier.WaitUntil([&] { return pier.PositionOf("Tortoise").x > 1.2f; }, 3));
        EXPECT_EQ(pier.Get<DragHandle>("Tortoise").Glow, 1);

        cancel ? pier.LockInput() : pier.Release(pier.Side({4, 0, 0}));
        pier.Wait(2);
        EXPECT_FALSE(carrier.IsHeld);
        EXPECT_LT(pier.PositionOf("Tortoise").x, 2.01f);
        EXPECT_EQ(pier.Get<DragHandle>("Tortoise").Glow, 0);
    }
}

TEST(CarrierGrabTarget, AStuckCarrierHandsTheDragToTheOneBelowItOrInItsWay) {
    // In the first case Led stands on top of Other, in the second Other blocks its way. The height
    // of the start, 1 or 0, names the case in a failure.
    const std::pair<const char*, Vector3> cases[] = {
        {"{name: Other, prefab: Tortoise, position: [1, 0, 0]}, {name: Led, prefab: Tortoise, position: [1, 1, 0]}",
         {1, 1, 0}},
        {"{name: Other, prefab: Tortoise, position: [1, 0, 0]}, {name: Led, prefab: Tortoise}", {0, 0, 0}}};
    for (const auto& [objects, start] : cases) {
        Pier pier(objects);
        pier.Lead(start, {4, start.y, 0});
        pier.Wait(2);
        EXPECT_FALSE(pier.Get<CarrierWalker>("Led").IsHeld) << start.y;
        EXPECT_GT(pier.PositionOf("Other").x, 2.9f) << start.y;
        // The finger was never lifted during the handover, so this one release must also end the
        // hold that passed to Other.
        pier.Release(pier.Side({4, start.y, 0}));
        EXPECT_FALSE(pier.Get<CarrierWalker>("Other").IsHeld);
    }
}

TEST(TouchRelay, StandsForItsTargetThroughACancelAndSurvivesARing) {
    Pier pier(R"({name: Crank, prefab: Crank, position: [0, 0, 5]},
                 {name: Knob, position: [-4, 0, 0], components: {BoxCollider: {}, TouchRelay: {Linked: Crank/Wheel}}},
                 {name: Ring, position: [-7, 0, 0], components: {BoxCollider: {}, TouchRelay: {Linked: .}}})");
    // Ring relays to itself. The tap must end in a reported error instead of an endless loop, and
    // the stage has to stay usable for the steps below.
    pier.TapOn("Ring");
    EXPECT_TRUE(pier.TakeError("RecursionError"));

    const DragHandle& handle = pier.Get<DragHandle>("Crank/Wheel");
    pier.Wait(1);
    pier.Press(pier.ScreenPointOf("Knob"));
    EXPECT_TRUE(handle.IsHeld);
    // The finger is still down on the knob, so it is the lock alone that makes the wheel let go.
    pier.LockInput();
    EXPECT_FALSE(handle.IsHeld);
}

TEST(CharacterTapTarget, ATapOnAWalkerMakesItGesture) {
    Pier pier(R"({name: Rock, prefab: Tile, position: [0, 0, 4]},
                 {name: Crab, prefab: Crab, position: [0, 0, 4],
                  components: {NpcWalker: {Held: true}, BoxCollider: {Center: [0, 0.5, 0]}, CharacterTapTarget: {}}})");
    // The crab is held so that it is still in place when the tap lands on its raised collider. The
    // gesture may take a few frames to start, hence the wait.
    pier.Tap(pier.Side({0, 0, 4}));
    EXPECT_TRUE(pier.WaitUntil([&] { return pier.Get<Animation>("Crab").IsPlaying(NpcWalker::kGestureClip); }, 1));
}

}  // namespace
