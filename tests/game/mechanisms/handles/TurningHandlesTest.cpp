#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/graphics/assets/Material.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider.h"
#include "game/mechanisms/handles/AnimatedCrank.h"
#include "game/mechanisms/handles/CrankHandle.h"
#include "game/mechanisms/handles/DialHandle.h"
#include "game/presentation/animation/ScriptedSequenceController.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "tests/game/mechanisms/Workshop.h"
#include "tests/support/SoundLog.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// Turned by 90 degrees, it joins the quay to the far side.
constexpr const char* kSwingBridge = R"(
    - name: Bridge
      prefab: Dial
      children:
        - {name: Middle, prefab: MovingTile}
        - {name: North, prefab: MovingTile, position: [0, 0, 1]}
        - {name: South, prefab: MovingTile, position: [0, 0, -1]}
    - {name: Far, prefab: Tile, position: [2, 0, 0]}
)";

/// A grip at the end of an arm, 3 units from an upright axis.
constexpr const char* kArmCrank = R"(
    - name: Sweep
      position: [2, 0, -2]
      components: {Rotator: {}}
      children:
        - {name: Grip, position: [3, 0, 0], components: {CrankHandle: {Rotator: Sweep}, SphereCollider: {}}}
)";

TEST(TurningHandles, FollowTheFingerGlowAndSpringToAStep) {
    for (const char* prefab : {"Crank", "CrankZ", "Dial"}) {
        for (const auto& [turn, rest] :
             {std::pair{70.0f, 90.0f}, {-200.0f, -180.0f}, {30.0f, 0.0f}, {470.0f, 450.0f}}) {
            SCOPED_TRACE(Format("{} by {}", prefab, turn));
            Workshop shop(Format("- {{name: It, prefab: {}, position: [2, 0, -2]}}", prefab));
            const auto glow = [&] {
                if (prefab == std::string_view("Dial")) return shop.TransformOf("Shine").LocalScale().y;
                return shop.Find("It").GetComponentInChildren<MaterialInstance>()->get_Material()->GetFloat("_Glow");
            };

            HandleGrip grip(shop, "It");
            ASSERT_TRUE(grip.IsHolding());
            grip.Turn(turn, 1);
            EXPECT_NEAR(shop.AngleOf("It"), turn, 0.5f);
            EXPECT_EQ(glow(), 1);
            EXPECT_EQ(shop.OpenMoveReports(), 1);

            grip.LetGo();
            EXPECT_EQ(shop.AngleOf("It"), rest);
            EXPECT_EQ(shop.OpenMoveReports(), 0);
            shop.Wait(0.5f);
            EXPECT_EQ(glow(), 0);
        }
    }
}

TEST(TurningHandles, TickAtTheGrabAndAtEveryStep) {
    for (const char* prefab : {"Crank", "Dial"}) {
        Workshop shop(Format("- {{name: It, prefab: {}, position: [2, 0, -2]}}", prefab));
        SoundLog sounds;
        HandleGrip grip(shop, "It");
        grip.Turn(200, 1);
        EXPECT_THAT(sounds.Take(), testing::Contains(testing::StartsWith("NotePluck")).Times(3)) << prefab;
    }
}

TEST(TurningHandles, OpenTheWayWhenTheyRestAndRefuseUnderThePlayer) {
    Workshop shop(kSwingBridge);
    EXPECT_FALSE(shop.WalkTo("Far"));
    ASSERT_TRUE(TurnHandle(shop, "Bridge", 90));
    ASSERT_TRUE(shop.WalkTo("Middle"));

    HandleGrip grip(shop, "Bridge");
    grip.Turn(90, 0.5f);
    grip.LetGo();
    EXPECT_EQ(shop.AngleOf("Bridge"), 90);
    EXPECT_TRUE(shop.WalkTo("Far"));
}

TEST(Crank, DrawsInItsSpokesWhileThePlayerIsOnWhatItMoves) {
    Workshop shop(R"(
        - {name: Winch, prefab: Crank, position: [3, 0, -3], components: {Rotator: {Occupancy: {ExtraObjects: [Plank]}}}}
        - {name: Plank, prefab: MovingTile, position: [-1, 0, 0]}
    )");
    ASSERT_TRUE(shop.WalkTo("Plank"));
    EXPECT_FALSE(TurnHandle(shop, "Winch", 90));
    EXPECT_LT(shop.TransformOf("Spokes").LocalScale().x, 0.7f);

    ASSERT_TRUE(shop.WalkTo("Quay"));
    EXPECT_TRUE(Near(shop.TransformOf("Spokes").LocalScale(), Vector3::One()));
    EXPECT_TRUE(TurnHandle(shop, "Winch", 90));
}

// A finger that comes down again on a handle soon after a tap counts as a double tap, and still takes hold.
TEST(TurningHandles, TakeAFingerThatFollowsATap) {
    for (const char* prefab : {"Crank", "Dial"}) {
        SCOPED_TRACE(prefab);
        Workshop shop(Format("- {{name: It, prefab: {}, position: [2, 0, -2]}}", prefab));
        HandleGrip(shop, "It").Lift();
        shop.Step(5);
        HandleGrip grip(shop, "It");
        EXPECT_TRUE(grip.IsHolding());
        grip.Turn(70, 0.5f);
        grip.LetGo();
        EXPECT_EQ(shop.AngleOf("It"), 90);
    }
}

// A drag that begins on walkable ground is handed to the handle only once the finger has been held or moved long
// enough, with the finger already some way round, and the handle then catches up with it. That run is not the
// finger's speed: let go at a person's pace, the handle stays on the step under the finger, and a flick carries it on.
TEST(TurningHandles, TakenLateCountOnlyTheFingersOwnSpeed) {
    const struct {
        const char* what;
        const char* scene;
    } handles[] = {
        // The gear rings the walkable tile on top of it.
        {"dial", R"(
            - name: It
              prefab: Dial
              position: [2, -1.5, -2]
              children:
                - {name: Gear, position: [0, 1.55, 0], components: {BoxCollider: {Center: [0, 0, 0], Size: [2.6, 0.1, 2.6]}}}
                - {name: Crown, prefab: MovingTile, position: [0, 1.5, 0]}
        )"},
        // The wheel stands in front of a tile that lines up with its hub.
        {"crank", R"(
            - name: It
              position: [2, 0, -2]
              components: {Rotator: {Axis: [1, 0, 0]}}
              children: [{name: Wheel, components: {CrankHandle: {Rotator: It}, SphereCollider: {Radius: 0.5}}}]
            - {name: Behind, prefab: MovingTile, position: [4, -2, 0]}
        )"},
    };
    constexpr float kArm = 0.36f;  ///< so near the hub that the finger stays a tap until it has been held
    for (const auto& handle : handles) {
        // Flung, it is given time to catch up first.
        for (const auto& [heldSeconds, lastTurn, flung] : {std::tuple{0.25f, 15.0f, false}, {0.4f, 120.0f, true}}) {
            SCOPED_TRACE(Format("{}, {}", handle.what, flung ? "flung" : "let go"));
            Workshop shop(handle.scene);
            const Rotator& rotator = shop.RotatorOf("It");
            const Ref<DialHandle> dial = shop.Find("It").GetComponentInChildren<DialHandle>();
            const Vector3 view = Camera::Main()->GetTransform().Forward();
            // A dial goes by the finger's sweep on the screen; a crank's wheel turns with the finger on the plane of the
            // point where it was gripped.
            Vector3 hub = dial ? dial->GetPivot() : shop.PositionOf("Wheel");
            const Vector3 axis = dial ? -view : rotator.WorldAxis();
            Vector3 arm = Vector3::Cross(axis, Vector3::Cross(Vector3::Up(), axis)).Normalized() * kArm;
            if (!dial) {
                const Ray sight = Camera::Main()->ScreenPointToRay(shop.ScreenPoint(hub + arm));
                const Vector3 grip = shop.Get<SphereCollider>("Wheel").Raycast(sight).value().Point;
                hub += axis * Vector3::Dot(axis, grip - hub);
                arm = grip - hub;
            }
            float turned = 0;
            const auto finger = [&] { return shop.ScreenPoint(hub + Quaternion::AngleAxis(turned, axis) * arm); };
            const auto turn = [&](float degrees, float seconds) {
                const int frames = Mathf::RoundToInt(seconds * 60);
                for (int frame = 0; frame < frames; ++frame) {
                    turned += degrees / static_cast<float>(frames);
                    shop.Move(finger());
                }
            };

            shop.Press(finger());
            turn(40, 0.3f);
            ASSERT_FALSE(rotator.IsDragging) << "still a walk";
            turn(35, heldSeconds);
            ASSERT_TRUE(rotator.IsDragging);
            turn(lastTurn, 0.1f);
            shop.Release(finger());
            shop.WaitUntil([&] { return rotator.get_IsIdle(); });
            if (flung) {
                EXPECT_GT(shop.AngleOf("It"), 180);
            } else {
                EXPECT_EQ(shop.AngleOf("It"), 90);
            }
        }
    }
}

TEST(Crank, GivesAtASoftLimitAndStopsAtAHardOne) {
    // Pushed more than half a turn past its limit, it must not take the finger to be on the other side.
    for (const auto& [soft, turn, pushed] : {std::tuple{true, 190.0f, 90 + 20 * 100 / 120.0f},
                                             {false, 190.0f, 90.0f},
                                             {true, 330.0f, 90 + 20 * 240 / 260.0f},
                                             {false, 330.0f, 90.0f}}) {
        SCOPED_TRACE(Format("soft {} by {}", soft, turn));
        Workshop shop(
            Format("- {{name: It, prefab: Crank, components: {{Rotator: {{Limited: true, MaxAngle: 90, "
                   "SoftLimits: {}}}}}}}",
                   soft));
        HandleGrip grip(shop, "It");
        grip.Turn(turn, 1);
        EXPECT_NEAR(shop.AngleOf("It"), pushed, 0.2f);
        grip.LetGo();
        EXPECT_EQ(shop.AngleOf("It"), 90);
    }
}

TEST(Crank, IsCappedInSpeedAndKeepsAFlingUnlessCancelled) {
    Workshop shop("- {name: It, prefab: Crank, position: [2, 0, -2]}");
    HandleGrip jerk(shop, "It");
    const float grabbed = shop.AngleOf("It");
    jerk.Turn(120, 0);
    EXPECT_NEAR(shop.AngleOf("It") - grabbed, 1080 / 60.0f, 0.01f);
    jerk.LetGo();
    ASSERT_EQ(shop.AngleOf("It"), 90);

    HandleGrip cancelled(shop, "It");
    cancelled.Turn(110, 0.2f);
    shop.RotatorOf("It").DisableInteraction();
    shop.Step();
    EXPECT_FALSE(cancelled.IsHolding());
    cancelled.LetGo();
    EXPECT_EQ(shop.AngleOf("It"), 180);

    shop.RotatorOf("It").EnableInteraction();
    HandleGrip flung(shop, "It");
    flung.Turn(110, 0.2f);
    flung.Lift();
    flung.LetGo();
    EXPECT_GE(shop.AngleOf("It"), 360);
}

TEST(Crank, OnAnArmFollowsTheFingerAndSlipsAtTheAxis) {
    Workshop shop(kArmCrank);
    ASSERT_TRUE(TurnHandle(shop, "Sweep", 290));
    EXPECT_EQ(shop.AngleOf("Sweep"), 270);

    HandleGrip grip(shop, "Sweep");
    const Vector3 inward = shop.PositionOf("Sweep") - shop.PositionOf("Grip");
    grip.Slide(inward * 0.7f, 0.5f);
    EXPECT_TRUE(grip.IsHolding());
    grip.Slide(inward * 0.1f, 0.2f);  // now within a quarter of the arm
    EXPECT_FALSE(grip.IsHolding());
}

TEST(Crank, SeenEdgeOnRollsUnderTheFingerLikeADrum) {
    // Its axis points to the right of the screen, exactly or give or take two degrees.
    for (const char* axis : {"[1, 0, -0.93]", "[1, 0, -1]"}) {
        SCOPED_TRACE(axis);
        Workshop shop(Format(R"(
            - name: Drum
              position: [2, 0, -2]
              components: {{Rotator: {{Axis: {}}}, CrankHandle: {{}}, BoxCollider: {{Size: [2, 2, 2]}}}}
        )",
                             axis));
        const Vector2 start = shop.ScreenPointOf("Drum");
        shop.Press(start);
        shop.Step(10);
        EXPECT_NEAR(shop.AngleOf("Drum"), 0, 0.01f);
        for (const float way : {1.0f, -1.0f}) {
            shop.Move(start + Vector2{0, 30 * way});
            shop.Step(10);
            EXPECT_NEAR(shop.AngleOf("Drum"), 30 * way, 15);
        }
    }
}

// However its axis lies to the view, a crank that is grabbed and held still stays where it is.
TEST(Crank, StaysPutWhenGrabbed) {
    const char* const cranks[] = {
        "{name: It, prefab: Crank, position: [2, 0, -2]}",
        "{name: It, prefab: Crank, position: [2, 0, -2], rotation: [0, 45, 0]}",  // axis to the right of the screen
        "{name: It, prefab: Crank, position: [2, 0, -2], rotation: [0, 225, 0]}",
        // Axis up the screen, the grip on it; then one on an arm.
        "{name: It, position: [2, 0, -2], rotation: [35.26439, 45, 0], components: {Rotator: {}, CrankHandle: {}, "
        "SphereCollider: {}}}",
        "{name: It, position: [2, 0, -2], rotation: [35.26439, 45, 0], components: {Rotator: {Axis: [1, 0, 0]}}, "
        "children: [{name: Grip, position: [0, 2, 0], components: {CrankHandle: {Rotator: It}, SphereCollider: {}}}]}",
    };
    for (const char* crank : cranks) {
        SCOPED_TRACE(crank);
        Workshop shop(Format("- {}", crank));
        HandleGrip grip(shop, "It");
        ASSERT_TRUE(grip.IsHolding());
        shop.Step(10);
        EXPECT_NEAR(shop.AngleOf("It"), 0, 0.01f);
    }
}

TEST(Dial, KeepsToItsOwnLimitsWhicheverWayItsAxisPoints) {
    for (const int up : {1, -1}) {
        Workshop shop(Format(R"(
            - name: It
              prefab: Dial
              position: [2, 0, -2]
              components: {{Rotator: {{Axis: [0, {}, 0]}}}}
              children: [{{name: Gear, components: {{DialHandle: {{Limited: true, MaxAngle: 450}}}}}}]
        )",
                             up));
        HandleGrip grip(shop, "It");
        grip.Turn(400, 1);
        EXPECT_NEAR(shop.AngleOf("It"), 400, 0.1f);
        grip.Turn(200, 1);
        EXPECT_GE(shop.AngleOf("It"), 450);
        EXPECT_LE(shop.AngleOf("It"), 470);
    }
}

// Swept past a hard limit in steps that do not land on it, the dial still comes to rest on the limit.
TEST(Dial, StopsOnAHardLimit) {
    for (const float turn : {130.0f, -130.0f}) {
        SCOPED_TRACE(turn);
        Workshop shop(R"(
            - name: It
              prefab: Dial
              position: [2, 0, -2]
              children: [{name: Gear, components: {DialHandle: {Limited: true, MinAngle: -90, MaxAngle: 90, SoftLimits: false}}}]
        )");
        HandleGrip grip(shop, "It");
        grip.Turn(turn, 0.5f);
        shop.Step(2);
        EXPECT_EQ(shop.AngleOf("It"), turn > 0 ? 90 : -90);
    }
}

// A finger that comes down on the middle and moves straight out has swept almost nothing round it.
TEST(Dial, TakesNoTurnFromAFingerLeavingItsMiddle) {
    Workshop shop("- {name: It, prefab: Dial, position: [2, 0, -2]}");
    const Vector2 start = shop.ScreenPoint(shop.Find("It").GetComponentInChildren<DialHandle>()->GetPivot()) +
                          Vector2{2, -2};
    shop.Press(start);
    for (int step = 1; step <= 8; ++step) shop.Move(start + Vector2{5, 5} * static_cast<float>(step));
    ASSERT_TRUE(shop.RotatorOf("It").IsDragging);
    EXPECT_NEAR(shop.AngleOf("It"), 0, 10);
}

TEST(AnimatedCrank, TogglesItsSequenceForAHalfTurnOnly) {
    Workshop shop(R"(
        - name: Winder
          position: [2, 0, -2]
          components: {AnimatedCrank: {}, SphereCollider: {Radius: 1}, Animation: {Clip: {name: CrankTurn, length: 1}}}
        - {name: ScriptedSequence, components: {ScriptedSequenceController: {enabled: false}}}
    )");
    const ScriptedSequenceController& sequence = shop.Get<ScriptedSequenceController>("ScriptedSequence");
    ASSERT_TRUE(TurnHandle(shop, "Winder", -70));
    EXPECT_EQ(sequence.Stage, 0);

    ASSERT_TRUE(TurnHandle(shop, "Winder", 110));
    EXPECT_EQ(sequence.Stage, 1);
    EXPECT_TRUE(shop.Get<Animation>("Winder").IsPlaying());
    EXPECT_TRUE(Near(shop.TransformOf("Winder").EulerAngles(), Vector3::Zero()));
    EXPECT_EQ(shop.OpenMoveReports(), 0);
    shop.TakeError("NullReferenceError");  // the controller has no set piece here
}

}  // namespace
}  // namespace test
