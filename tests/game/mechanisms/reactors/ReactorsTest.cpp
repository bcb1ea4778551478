/*
 * Builds small scenes from text, moves a rotator or a slider in them, and checks what the objects
 * wired to it do. A Workshop holds the scene and lets time pass in it, so angles set from code are
 * followed by a step or a wait before the result is read, while cranks and sliders are worked
 * through their handles. The steps of a test build on one another, and the order of turns,
 * releases and checks is part of what is tested.
 */
#include "engine/graphics/renderers/Renderer.h"
#include "game/mechanisms/reactors/Couplings.h"
#include "game/mechanisms/reactors/GridSnapAttachment.h"
#include "game/mechanisms/reactors/PoseReactors.h"
#include "game/mechanisms/reactors/RotatorAlignmentTrigger.h"
#include "game/mechanisms/reactors/RotatorMaxWatcher.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "tests/game/mechanisms/Workshop.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

TEST(Reactors, PlaceTheirObjectByTheRotatorsAngle) {
    // This text goes through Format, so its literal braces are doubled; gate and tilt are only
    // concatenated and keep single ones. AlwaysUpdate is needed because SetAngle turns the rotator
    // without a finger, and the row that lacks it expects no motion.
    const auto offset = [](const char* settings) {
        return Format("MechanismMotionOffset: {{Rotator: R, Direction: [1, 0, 0], AlwaysUpdate: true, {}}}", settings);
    };
    const std::string gate = "RotatorAngleGate: {Rotator: R, TargetAngle: 180}";
    const std::string tilt = "RotatorDrivenEuler: {Rotator: R, Target: ., Axis: Y, Offset: 10}";
    // The expected values follow from the angle. Linear: (990 + 90) / (2 * 360) = 1.5. Smooth: (1
    // - cos 60) / 2 = 0.25. SlowTriangle rises over one turn and falls over the next, so 630 gives
    // 2 - 1.75 = 0.25; Triangle does so over half turns, so 270 gives 0.5. The gate stays put at
    // 91, which is 89 from its target, and moves away at 90 or more; whole turns are not folded,
    // so 540 counts as 360 away. The tilt is 10 + (360 - angle) / 4.
    const struct {
        std::string components;
        float angle;
        Vector3 position;
        float yaw = 0;
    } cases[] = {
        {offset("Mode: Linear, Period: 2, Phase: 90"), 990, {1.5f, 0, 0}},
        {offset("Mode: Smooth"), 60, {0.25f, 0, 0}},
        {offset("Mode: SlowTriangle"), 630, {0.25f, 0, 0}},
        {offset("Mode: SlowTriangle"), -90, {0.25f, 0, 0}},
        {offset("Mode: Triangle"), 270, {0.5f, 0, 0}},
        {offset("Mode: Triangle"), -45, {0.25f, 0, 0}},
        {"MechanismMotionOffset: {Rotator: R, Direction: [1, 0, 0]}", 90, {0, 0, 0}},  // no finger turned it
        {gate, 91, {0, 0, 0}},
        {gate, 90, {0, 200, 0}},
        {gate, 540, {0, 200, 0}},
        {tilt, 0, {}, 100},
        {tilt, 180, {}, 55},
        {tilt, 360, {}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{} at {}", c.components, c.angle));
        Workshop shop("- {name: R, components: {Rotator: {}}}\n- {name: It, components: {" + c.components + "}}");
        shop.RotatorOf("R").SetAngle(c.angle);
        shop.Step();
        // Both checks run for every row. Yaw defaults to 0 and the tilt rows expect the origin, so
        // an unwanted move or turn shows up too.
        EXPECT_TRUE(Near(shop.PositionOf("It"), c.position));
        EXPECT_NEAR(shop.TransformOf("It").EulerAngles().y, c.yaw, 0.01f);
    }
}

TEST(AngleRangeSwitch, ShowsTheEntryOfTheRange) {
    Workshop shop(R"(
        - name: It
          components: {Rotator: {}, AngleRangeSwitch: {Rotator: ., Selector: .}, IndexedSelector: {Items: [I0, I1, I2]}}
        - {name: I0, components: {SelectorItem: {Parts: [.], HiddenPosition: [0, 99, 0]}}}
        - {name: I1, components: {SelectorItem: {Parts: [.], HiddenPosition: [0, 99, 0]}}}
        - {name: I2, components: {SelectorItem: {Parts: [.], HiddenPosition: [0, 99, 0]}}}
    )");
    // -5 falls in the first range, 90 and 359 in the second, and 360 already belongs to the third.
    // A hidden entry would stand at y = 99. Only the first element names std::pair; the braced
    // ones after it take their type from it.
    for (const auto& [angle, shown] : {std::pair{-5.0f, "I0"}, {90.0f, "I1"}, {359.0f, "I1"}, {360.0f, "I2"}}) {
        shop.RotatorOf("It").SetAngle(angle);
        shop.Step();
        EXPECT_EQ(shop.PositionOf(shown).y, 0) << angle;
    }
}

TEST(MechanismMotionOffset, EndsOnTheCranksLastStepAndLocksItUnderThePlayer) {
    Workshop shop(R"(
        - name: Platform
          prefab: MovingTile
          position: [-1, -2, 0]
          components: {MechanismMotionOffset: {Rotator: Winch, Direction: [0, 4, 0]}}
        - {name: Winch, prefab: Crank, position: [3, 0, -3]}
    )");
    // The crank does not rest at 160 but goes on to 180. Half a turn of the 4 units lifts the
    // platform from -2 to exactly 0, where stopping at 160 would leave it near -0.22.
    ASSERT_TRUE(TurnHandle(shop, "Winch", 160));
    EXPECT_EQ(shop.PositionOf("Platform").y, 0);
    ASSERT_TRUE(shop.WalkTo("Platform"));
    // With the player on the platform the crank must refuse to turn. The walk is asserted first
    // because a refusal would prove nothing without a rider.
    EXPECT_FALSE(TurnHandle(shop, "Winch", 90));
}

TEST(CoupledRotators, GearTogetherAndDoNotJumpWhenCoupledAgain) {
    Workshop shop(R"(
        - {name: Driven, components: {Rotator: {}, CoupledRotators: {Driver: Winch, Ratio: -2}}}
        - {name: Winch, prefab: Crank, position: [3, 0, -3]}
    )");
    ASSERT_TRUE(TurnHandle(shop, "Winch", 90));
    EXPECT_EQ(shop.AngleOf("Driven"), -180);
    EXPECT_EQ(shop.OpenMoveReports(), 0);

    // Uncoupled, the crank goes on to 180 while the driven rotator stays at -180. Coupling again
    // starts from both angles as they stand, so the last turn adds -2 * 90 and ends at -360;
    // making up for the missed turn would give -540.
    shop.Get<CoupledRotators>("Driven").Decouple();
    ASSERT_TRUE(TurnHandle(shop, "Winch", 90));
    shop.Get<CoupledRotators>("Driven").Couple();
    ASSERT_TRUE(TurnHandle(shop, "Winch", 90));
    EXPECT_EQ(shop.AngleOf("Driven"), -360);
}

TEST(Reactors, FollowASlider) {
    Workshop shop(R"(
        - {name: Rack, prefab: Slider, position: [1, 0, 1], components: {TrackHandle: {MoveZ: true, MinZ: 1, MaxZ: 4}}}
        - {name: Pinion, components: {Rotator: {Axis: [1, 0, 0]}, PositionRotatorCoupling: {Track: Rack, Rotator: ., Ratio: 10}}, children: [{name: Flame}]}
        - {name: Lamp, components: {UprightActivator: {Target: Flame}}}
        - {name: Sensor, position: [1, 0, 3], components: {TrackPositionSensor: {Track: Rack}}}
        - name: Bellows
          scale: [2, 2, 2]
          components: {ProjectionScaler: {Source: Rack, Target: ., Direction: [0, 0, 1], Offset: 1, Factor: 0.25}}
    )");
    HandleGrip grip(shop, "Rack");
    // This brings the rack to z = 3, level with the sensor, which must still stay off until the
    // grip lets go. The tilt of the pinion, by contrast, switches Flame off while the rack is
    // held.
    grip.Slide({0, 0, 2}, 0.5f);
    EXPECT_FALSE(shop.Get<TrackPositionSensor>("Sensor").IsActive);
    EXPECT_FALSE(shop.Find("Flame").IsActiveSelf());
    grip.LetGo();
    EXPECT_TRUE(shop.Get<TrackPositionSensor>("Sensor").IsActive);
    // Both values count the rack's travel of 2, not its position of 3: 2 * 10 = 20 degrees, and a
    // scale of 2 * (1 + 0.25 * 2) = 3.
    EXPECT_EQ(shop.AngleOf("Pinion"), 20);
    EXPECT_EQ(shop.TransformOf("Bellows").LocalScale().x, 3);

    // Back at its start the rack sets the pinion upright, and Flame must come on again. The
    // activator sits on Lamp, not on the object it switches off.
    ASSERT_TRUE(SlideHandle(shop, "Rack", {0, 0, -2}));
    EXPECT_TRUE(shop.Find("Flame").IsActiveSelf());
}

TEST(RotatorAlignmentTrigger, FiresOnceEnabledWhenBothRestInLine) {
    Workshop shop(R"(
        - {name: A, prefab: Crank, position: [3, 0, -3]}
        - {name: B, components: {Rotator: {}}}
        - name: It
          components:
            RotatorAlignmentTrigger:
              RotatorA: A
              RotatorB: B
              Sequence: {Actions: [{Target: It, ComponentTypeName: RotatorAlignmentTrigger, MethodName: Disable}]}
    )");
    shop.Get<RotatorAlignmentTrigger>("It").SetAngles();
    shop.Get<RotatorAlignmentTrigger>("It").Enable();
    HandleGrip grip(shop, "A");
    grip.Turn(-420, 1.5f);
    // Nothing may fire while the grip holds A, however far it has turned. After the release the
    // pose is asserted before the count, which is only meaningful there. The sequence disables the
    // very trigger that runs it.
    EXPECT_EQ(shop.CountLogged("in line"), 0);
    grip.LetGo();
    ASSERT_EQ(shop.AngleOf("A"), -270);
    EXPECT_EQ(shop.CountLogged("in line"), 1);
}

TEST(RotatorMaxWatcher, LetsTheWalkerOnOnlyAtTheMaximum) {
    Workshop shop(R"(
        - {name: T0, prefab: Tile, position: [1, 0, -3]}
        - {name: T1, prefab: Tile, position: [2, 0, -3]}
        - {name: T2, prefab: Tile, position: [3, 0, -3]}
        - {name: Crab, prefab: Crab, position: [1, 0, -3], rotation: [0, 90, 0]}
        - name: It
          components:
            Rotator: {MaxAngle: 90}
            RotatorMaxWatcher: {Walker: Crab, HoldBrush: T1, NextBrush: T2, Rotator: .}
    )");
    RotatorMaxWatcher& watcher = shop.Get<RotatorMaxWatcher>("It");
    const auto reaches = [&](const char* tile) {
        // An expected false uses up the full 4 seconds, which tells a walker that is kept back
        // from one that is merely slow.
        return shop.WaitUntil([&] { return watcher.Walker->get_CurrentBrush()->GetName() == tile; }, 4);
    };
    // The walker has to be held before the first release is tried; otherwise a crab still on its
    // way would look like one that was refused.
    ASSERT_TRUE(shop.WaitUntil([&] { return watcher.Walker->Held; }));
    watcher.StartCoroutine(watcher.ReleaseWalker());
    EXPECT_FALSE(reaches("T2"));

    // 89.9 counts as the maximum of 90, so an angle that falls short by a trace does not block the
    // walker.
    shop.RotatorOf("It").SetAngle(89.9f);
    watcher.StartCoroutine(watcher.ReleaseWalker());
    shop.Wait(0.6f);
    EXPECT_EQ(watcher.Walker->HoldBrushes.size(), 1u) << "staged sequences read this list while it leaves";
    EXPECT_TRUE(reaches("T2"));
}

TEST(GridSnapAttachment, IsPickedUpCarriedAndDroppedOnTheGrid) {
    Workshop shop(R"(
        - {name: Hook, position: [0, 5, 0]}
        - {name: Zone, position: [3, 1, 0], components: {SnapAttachmentTag: {}, BoxCollider: {IsTrigger: true}}}
        - name: It
          position: [0, 1, 0]
          components:
            GridSnapAttachment: {Anchor: Hook, Renderer: .}
            MeshRenderer: {enabled: false}
            BoxCollider: {}
    )");
    // Each call continues from where the last one left the hook, so their order tells the story:
    // pick-up, carry, drop, and the hook going on alone.
    const auto moveHook = [&](const Vector3& position) {
        shop.TransformOf("Hook").SetPosition(position);
        shop.Step(5);
        return shop.PositionOf("It");
    };
    moveHook({0, 1, 0});
    EXPECT_TRUE(shop.Get<Renderer>("It").IsEnabled());
    EXPECT_TRUE(Near(moveHook({1.3f, 1, 0}), {1.3f, 1, 0}));
    EXPECT_TRUE(shop.Get<GridSnapAttachment>("It").Reported);
    // Close to the zone at x = 3 the object leaves the hook and settles on whole coordinates, 2.5
    // becoming 2 and 1.2 becoming 1. The move to x = 6 then shows that it no longer follows.
    EXPECT_TRUE(Near(moveHook({2.5f, 1.2f, 0}), {2, 1, 0}));
    EXPECT_TRUE(Near(moveHook({6, 1, 0}), {2, 1, 0}));
    EXPECT_EQ(shop.Get<GridSnapAttachment>("It").State, AttachmentState::Free);
}

}  // namespace
}  // namespace test
