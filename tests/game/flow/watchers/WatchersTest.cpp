/*
 * Checks components that watch something else in a level, such as angles, handles, the walking
 * player or a carrier, and react by playing a sequence, locking a part or showing a hint. Each
 * test builds a `Level`, which appends the test's own objects to a common quay with a player. The
 * test then turns, moves or presses something and lets time pass, since the watchers react on
 * later frames. Sequences are counted by the `Knock` sounds in the log.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/flow/watchers/CarrierZone.h"
#include "game/flow/watchers/HandleWatchers.h"
#include "game/flow/watchers/HintController.h"
#include "game/mechanisms/handles/DragHandle.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/CarrierWalker.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace game;

namespace {

/// A level with the player on a short quay. A sequence written as `*ring` is counted by `Rings`.
struct Level : test::Stage {
    // The text is a format pattern, so braces meant for YAML are doubled, and the last single pair
    // takes the test's objects. These have to come after Bell, because a YAML alias such as
    // `*ring` may only follow its anchor, and they have to start on a new line with the same
    // indentation to continue the list.
    explicit Level(std::string_view objects) {
        Write("clips/Second.yaml", "{length: 1}");
        Load(Format(R"(
        - {{name: Rig, prefab: LevelRig}}
        - {{name: Player, prefab: Player, position: [0, 0, -4]}}
        - {{name: Home, prefab: Tile, position: [0, 0, -4]}}
        - {{name: Next, prefab: Tile, position: [1, 0, -4]}}
        - {{name: End, prefab: Tile, position: [2, 0, -4]}}
        - name: Bell
          components: {{ActionListComponent: {{Sequence: &ring {{Actions: [{{Kind: PostSound, AudioEventName: Knock}}]}}}}}}{})",
                    objects));
        // Lets the level and the player settle before a test touches them.
        Wait(0.6f);
    }

    int Rings() const { return CountLogged("Knock"); }
    void Turn(std::string_view rotator, float angle) {
        Get<Rotator>(rotator).SetAngle(angle);
        Step();
    }
    void Put(std::string_view object, const Vector3& position) {
        Find(object).GetTransform().SetPosition(position);
        Step();
    }
};

TEST(RotatorWatchers, FireOnceWhenTheirAnglesAreReached) {
    Level level(R"(
        - {name: A, components: {Rotator: {MaxAngle: 90}, RotatorMaxTrigger: {Watched: ., Sequence: *ring}}}
        - {name: B, components: {Rotator: {}, AngleSetTrigger: {Rotators: [A, B], TargetAngles: [0.3, 180], Sequence: *ring}}})");
    struct Move {
        const char* rotator;
        float angle;
        int rings;
    };
    // The maximum of 90 is missed by 0.3 at 89.7 but reached at 89.9. B at -180 satisfies its
    // target of 180, yet its trigger waits for A as well: 359 is 1.3 degrees from 0.3, too far,
    // while 359.5 is 0.8 away across zero, near enough. The last two moves meet the conditions
    // again and must not ring again.
    for (const auto [rotator, angle, rings] : {Move{"A", 89.7f, 0},
                                               {"B", -180, 0},
                                               {"A", 89.9f, 1},
                                               {"A", 359, 1},
                                               {"A", 359.5f, 2},
                                               {"A", 90, 2},
                                               {"A", 0, 2}}) {
        level.Turn(rotator, angle);
        EXPECT_EQ(level.Rings(), rings) << rotator << angle;
    }
}

TEST(RotatorTriadInterlock, RotatorsLockEachOtherAndTheWalkerPinsTheMiddleOne) {
    Level level(R"(
        - {name: A, components: {Rotator: {}}}
        - {name: B, components: {Rotator: {}}}
        - {name: C, components: {Rotator: {}}}
        - name: Lock
          components:
            RotatorTriadInterlock: {RotatorA: A, RotatorB: B, RotatorC: C, Walker: Player, BrushesX: [Next], BrushesY: [End]})");
    // Turns a rotator as a drag would, and lets one frame pass in which the lock may undo the
    // turn. The answer is whether the new angle was kept.
    const auto dragsTo = [&](const char* name, float angle) {
        Rotator& rotator = level.Get<Rotator>(name);
        rotator.IsDragging = true;
        level.Turn(name, angle);
        rotator.IsDragging = false;
        return rotator.Angle == angle;
    };
    EXPECT_FALSE(level.Find("Next").IsActiveSelf());
    // Either outer rotator locks the middle one while it is turned. It goes back to 0 each time,
    // so that the next attempt starts with nothing locked.
    for (const char* outer : {"A", "C"}) {
        EXPECT_TRUE(dragsTo(outer, 90));
        EXPECT_FALSE(dragsTo("B", 90));
        EXPECT_TRUE(dragsTo(outer, 0));
    }
    EXPECT_TRUE(dragsTo("B", 90));
    EXPECT_FALSE(dragsTo("A", 90));
    // B at 90 opens the brushes of `BrushesX` and leaves those of `BrushesY` closed.
    EXPECT_TRUE(level.Find("Next").IsActiveSelf());
    EXPECT_FALSE(level.Find("End").IsActiveSelf());

    // With the player standing on an open brush, B may not move at all, or the brush could vanish
    // from under him.
    level.Get<PlayerCharacter>("Player").PlaceOnBrush(level.Get<NavBrushComponent>("Next"));
    EXPECT_FALSE(dragsTo("B", 30));
    EXPECT_EQ(level.Get<Rotator>("B").Angle, 90);
}

TEST(LocalBoxTrigger, RunsOnEveryEntryUnlessItLatches) {
    for (const bool latching : {false, true}) {
        Level level(Format(R"(
        - {{name: Ball, position: [9, 0, 0]}}
        - {{name: Lamp, components: {{RegionMarker: {{}}}}}}
        - name: Box
          rotation: [0, 90, 0]
          components:
            LocalBoxTrigger: {{Target: Ball, Size: [4, 1, 1], Latching: {}, Sequence: *ring}}
            LocalBoxGroup: {{Controlled: Lamp, Boxes: [.]}})",
                           latching));
        // The box is turned by 90 degrees, so its length of 4 lies along the world's z axis: 1.9
        // is inside, 2.1 is outside, and x = 1 lies beyond its half width of 0.5. The ball thus
        // enters twice, at 1.9 and at -1, and moving to the middle is no new entry. At the end it
        // is outside, so the lamp stays on only for a latched box.
        for (const Vector3 place : {Vector3{1, 0, 0}, {0, 0, 1.9f}, {0, 0, 0}, {0, 0, 2.1f}, {0, 0, -1}, {1, 0, 0}}) {
            level.Put("Ball", place);
        }
        EXPECT_EQ(level.Rings(), latching ? 1 : 2);
        EXPECT_EQ(level.Get<Behaviour>("Lamp").IsEnabled(), latching);
    }
}

TEST(DelayedMoverZone, WaitsForAPieceThatWasLeftInItAndStays) {
    Level level(R"(
        - {name: Piece, prefab: Slider, position: [5, 0, 0]}
        - {name: Low, position: [0, 0, 4]}
        - {name: High, position: [0, 2, 4]}
        - {name: Lift, position: [0, 0, 4], components: {PointMover: {PointA: Low, PointB: High}}}
        - {name: Zone, layer: IgnoreRaycast, components: {BoxCollider: {}, DelayedMoverZone: {Handle: Piece, Mover: Lift}}})");
    level.Put("Piece", {});
    level.Wait(1.5f);
    // Leaving the zone starts the wait anew. The two stays of 1.5 seconds must not be added up, or
    // the lift would have moved by the check below.
    level.Put("Piece", {5, 0, 0});
    level.Put("Piece", {});
    level.Wait(1.5f);
    EXPECT_EQ(level.PositionOf("Lift").y, 0);
    // Picking the piece up where it lies does not interrupt the stay: one more second, 2.5 in all,
    // completes the wait while the piece is held.
    level.Press(level.ScreenPoint({0, -0.5f, -0.5f}));
    level.Wait(1);
    EXPECT_TRUE(level.Get<DragHandle>("Piece").IsHeld);
    EXPECT_GT(level.PositionOf("Lift").y, 0);
}

TEST(HandleZoneSequence, PlaysItsShowOnlyWhileTheHintsWait) {
    Level level(R"(
        - {name: Piece, prefab: Slider}
        - {name: Hints, components: {FadingSwitch: {}, HintController: {Watched: "Hints:FadingSwitch", WatchedMember: Weight}}}
        - {name: Prize, active: false, components: {Animation: {Clip: clips/Second}}}
        - name: Zone
          layer: IgnoreRaycast
          components:
            BoxCollider: {}
            Animation: {Clip: clips/Second, PlayAutomatically: false}
            HandleZoneSequence: {Handle: Piece, ZoneAnimation: ., Reveal: Prize})");
    const HandleZoneSequence& show = level.Get<HandleZoneSequence>("Zone");
    // The piece lies in the zone from the start, so only the hints, which are not armed yet, keep
    // the show from starting.
    EXPECT_FALSE(show.Started);
    level.Get<HintController>("Hints").ArmWatch();
    // At 3.5 seconds the show is still on: the prize is out and the handle is taken away. By 4.2
    // it has ended, so the handle is back, the prize is hidden and the zone plays its own clip.
    level.Wait(3.5f);
    EXPECT_TRUE(level.Find("Prize").IsActiveSelf());
    EXPECT_FALSE(show.Handle->IsEnabled());
    level.Wait(0.7f);
    EXPECT_TRUE(show.Finished && show.Handle->IsEnabled() && show.ZoneAnimation->IsPlaying());
    EXPECT_FALSE(level.Find("Prize").IsActiveSelf());
}

TEST(InteractionGate, TakesTheHandleAwayWhenThePlayerWalks) {
    Level level(R"(
        - {name: Crank, prefab: Crank, position: [0, 0, 2], components: {InteractionGate: {Handle: Crank/Wheel}}}
        - {name: Beam, scale: [1, 3, 1], components: {HeldHandleScaler: {Handle: Crank/Wheel}}})");
    const DragHandle& handle = level.Get<DragHandle>("Crank/Wheel");
    // The gate keeps the crank locked until `Allow`, so the press has to come after it.
    EXPECT_FALSE(level.Get<Rotator>("Crank").Interactable);
    level.Get<InteractionGate>("Crank").Allow();
    level.Wait(0.5f);
    level.Press(level.ScreenPointOf("Crank/Wheel"));
    level.Wait(0.3f);
    EXPECT_TRUE(handle.IsHeld);
    EXPECT_EQ(level.Find("Beam").GetTransform().LocalScale().y, 3);

    // The finger is still down on the wheel, so it is the walk that ends the hold. The beam, which
    // had its full height of 3 while the handle was held, shrinks to 0 with it.
    level.Get<TapToWalk>("Player").WalkTo(level.Get<NavBrushComponent>("End"));
    level.Wait(0.35f);
    EXPECT_FALSE(handle.IsHeld);
    EXPECT_EQ(level.Find("Beam").GetTransform().LocalScale().y, 0);
}

TEST(HintController, ShowsAHintToAnIdlePlayerUntilItsTaskIsDone) {
    Level level(R"(
        - {name: Gauge, components: {Switchable: {Weight: 0.98}}}
        - {name: A, components: {FadingSwitch: {Duration: 0.1}}}
        - {name: B, components: {FadingSwitch: {Duration: 0.1}}}
        - name: Hints
          components:
            HintController: {Watched: "Gauge:Switchable", WatchedMember: Weight, WaitingForWatched: true, HintDelay: 2,
                             HintA: A, HintB: B})");
    HintController& hints = level.Get<HintController>("Hints");
    // The gauge stands at 0.98, which is not enough to make hint A active. Turning it on takes it
    // the rest of the way.
    EXPECT_FALSE(hints.HintAActive);
    level.Get<Switchable>("Gauge").TurnOn();
    hints.ActivateB();
    level.Wait(1);
    // 2.5 seconds will have passed by the next check, more than the delay of 2, but the walk in
    // between has made A wait again. B keeps showing, as it is not held back by the walk.
    level.TapOn("End");
    level.Wait(1.5f);
    EXPECT_EQ(hints.HintA->Weight, 0) << "walking starts its wait anew";
    EXPECT_EQ(hints.HintB->Weight, 1);
    hints.CompleteB();
    // The player now stands still for long enough, so A appears, while B has faded out because its
    // task is done.
    level.Wait(2);
    EXPECT_EQ(hints.HintA->Weight, 1);
    EXPECT_EQ(hints.HintB->Weight, 0);
}

TEST(CarrierZone, HoldsTheCarrierOnlyWhileItTouchesAndTheAlarmWatchesItsBrush) {
    Level level(R"(
        - {name: Bank, prefab: Tile, components: {CarrierBrushAlarm: {Brush: ., enabled: false}}}
        - {name: Tortoise, prefab: Tortoise}
        - {name: Near, layer: IgnoreRaycast, components: {BoxCollider: {}, CarrierZone: {}}}
        - {name: Far, layer: IgnoreRaycast, position: [5, 0, 0], components: {BoxCollider: {}, CarrierZone: {}}})");
    const CarrierWalker& carrier = level.Get<CarrierWalker>("Tortoise");
    EXPECT_TRUE(carrier.CurrentZone == &level.Get<CarrierZone>("Near"));
    // Moves the zone and not the carrier: the carrier has to let go of a zone that no longer
    // touches it, even if it has not taken a step.
    level.Put("Near", {5, 0, 0});
    EXPECT_FALSE(carrier.CurrentZone);
    // The alarm is off in the scene because the tortoise stands on the bank from the beginning and
    // would set it off at once. Turned on, it reports a carrier that is already there.
    level.Get<CarrierBrushAlarm>("Bank").SetEnabled(true);
    level.Step(2);
    EXPECT_TRUE(level.TakeError("should not reach"));
}

}  // namespace
