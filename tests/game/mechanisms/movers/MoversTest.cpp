/*
 * Runs scripted moves, turns, fades and scalings frame by frame and checks them part way, at their
 * end and in the move reports they leave open. Unless a scene sets its own frame time, 30 steps
 * are half a second. A value in mid-move is the start plus the curve's value times the distance,
 * so a curve above 1 carries the object past its goal. Commands come either as plain Start calls
 * or as routines that the test advances itself or hands to StartCoroutine. A report that stays
 * open after the end is a failure, since the count must return to 0.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/graphics/assets/Material.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/mechanisms/movers/CurveScaler.h"
#include "game/mechanisms/movers/EulerRotator.h"
#include "game/mechanisms/movers/FloorHeightSwitch.h"
#include "game/mechanisms/movers/PointMover.h"
#include "game/mechanisms/movers/ScriptedRotator.h"
#include "game/mechanisms/movers/StaggeredPointMover.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/mechanisms/sound/MechanismSound.h"
#include "game/presentation/sound/PoweredLoopSound.h"
#include "tests/game/mechanisms/Workshop.h"
#include "tests/support/SoundLog.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// Markers, and two curves: an even one, and one that overshoots by half at mid-time.
std::string WithMarkers(std::string_view objects) {
    // This text ends without a line break, so the objects passed in have to open with one and keep
    // the same indent to continue the list. A has scale 1 and B scale 3, which the scaling test
    // uses as its two ends.
    return std::string(R"(
        - {name: Even, components: {SceneAnchor: {Curve: [[0, 0], [1, 1]]}}}
        - {name: Springy, components: {SceneAnchor: {Curve: [[0, 0], [0.5, 1.5], [1, 1]]}}}
        - {name: A, position: [0, 0, 0]}
        - {name: B, position: [4, 0, 0], scale: [3, 3, 3]})") +
           std::string(objects);
}

TEST(PointMover, TravelsAlongItsCurveAndReportsTheMove) {
    // The object starts at x 2, between A at 0 and B at 4. By default a move leaves from where the
    // object is: 2 to 4 is at 3 half way, and Springy gives 2 + 1.5 * 2 = 5. BetweenEnds leaves
    // from the far end instead, so going back for 2 seconds it is at 4 - 4 / 4 = 3 after half a
    // second.
    const struct {
        const char* settings;
        bool forward;
        float afterHalfASecond, end;
    } cases[] = {
        {"Anchor: Even", true, 3, 4},
        {"Anchor: Even, Mode: BetweenEnds", true, 2, 4},
        {"Anchor: Even, Mode: BetweenEnds, BackDuration: 2", false, 3, 0},
        {"Anchor: Springy", true, 5, 4},
        {"Anchor: Springy", false, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Workshop shop(WithMarkers(Format(R"(
        - {{name: It, position: [2, 0, 0], components: {{PointMover: {{PointA: A, PointB: B, {}}}}}}})",
                                         c.settings)));
        PointMover& mover = shop.Get<PointMover>("It");
        Routine wait = c.forward ? mover.MoveForward() : mover.MoveBack();
        ASSERT_TRUE(wait.Advance());
        shop.Step(30);
        EXPECT_NEAR(shop.PositionOf("It").x, c.afterHalfASecond, 0.01f);
        EXPECT_EQ(shop.OpenMoveReports(), 1);

        // Advance returns true as long as the move runs, so the first false marks its end.
        EXPECT_TRUE(shop.WaitUntil([&] { return !wait.Advance(); }, 2));
        EXPECT_EQ(shop.PositionOf("It").x, c.end);
        EXPECT_EQ(shop.OpenMoveReports(), 0);
    }
}

TEST(PointMover, EndsAnInstantMoveInTheCallAndThenHasNowhereToGo) {
    Workshop shop(WithMarkers(R"(
        - {name: It, components: {PointMover: {PointB: B, ForwardDuration: 0}}})"));
    const NavManager& navigation = *LevelController::get_NavManager();
    shop.Get<PointMover>("It").StartMove();
    EXPECT_EQ(shop.PositionOf("It").x, 4);
    EXPECT_TRUE(navigation.Dirty);

    // The step lets the navigation clear the flag set by the first move; without it the last check
    // could not show that the second move changed nothing.
    shop.Step();
    shop.Get<PointMover>("It").StartMove();
    EXPECT_FALSE(navigation.Dirty);
}

TEST(PointMover, ClosesTheReportOfABackMoveThatIsCalledOffBeforeItLeaves) {
    Workshop shop(WithMarkers(R"(
        - {name: It, position: [4, 0, 0], components: {PointMover: {PointA: A, PointB: B}}})"));
    shop.Get<PointMover>("It").StartBack();
    // The object already stands on B, so this move has no distance to cover, yet it must still end
    // the back move and close its report.
    shop.Get<PointMover>("It").StartMove();
    shop.Step(5);
    EXPECT_EQ(shop.PositionOf("It").x, 4);
    EXPECT_EQ(shop.OpenMoveReports(), 0);
}

TEST(Movers, SoundTheirPresetWhileTheyRunAndAPulseAsTheyArrive) {
    Workshop shop(WithMarkers(R"(
        - {name: Lift, components: {PointMover: {PointB: B}, MechanismSound: {}}}
        - {name: Boom, components: {Rotator: {}, ScriptedRotator: {Target: ., AngleB: 90}, MechanismSound: {}}})"));
    shop.Wait(1);  // the music has begun
    SoundLog sounds;
    shop.Get<PointMover>("Lift").StartMove();
    shop.Wait(1.5f);
    // The arrival pulse sounds before the loop is stopped. ElementsAre fixes this order and admits
    // no other sound, and Take empties the log for the second mover.
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("SlideLight", "Settle", "Stop SlideLight"));
    shop.Get<ScriptedRotator>("Boom").StartForward();
    shop.Wait(1.5f);
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("TurnLight", "Settle", "Stop TurnLight"));
}

TEST(Movers, MutingInMidMoveSilencesThem) {
    Workshop shop(WithMarkers(R"(
        - {name: Lift, components: {PointMover: {PointB: B}, MechanismSound: {}}})"));
    shop.Wait(1);
    SoundLog sounds;
    shop.Get<PointMover>("Lift").StartMove();
    shop.Wait(0.3f);
    shop.Get<MechanismSound>("Lift").Mute();
    shop.Wait(1.5f);
    // The wait runs well past the arrival, so the missing Settle shows that muting drops the pulse
    // as well as the loop.
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("SlideLight", "Stop SlideLight"));
}

TEST(ScriptedRotator, TurnsByItsMode) {
    // Every case starts at 30 with AngleA 10. Absolute goes from 30 to 90, Relative from 30 to 30
    // + 90, and Fixed from AngleA to 90, half way at 50. AngleLerp takes the short way: 270 is
    // -90, so it turns by -120 and passes -30, while 390 is the 30 it is at already.
    const struct {
        const char* settings;
        float halfWay, end;
    } cases[] = {
        {"Mode: Absolute, AngleB: 90", 60, 90},   {"Mode: Relative, AngleB: 90", 75, 120},
        {"Mode: Fixed, AngleB: 90", 50, 90},      {"AngleB: 270, AngleLerp: true", -30, -90},
        {"AngleB: 390, AngleLerp: true", 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Workshop shop(WithMarkers(Format(R"(
        - {{name: It, components: {{Rotator: {{}}, ScriptedRotator: {{Target: ., Anchor: Even, Duration: 1, AngleA: 10, {}}}}}}})",
                                         c.settings)));
        shop.RotatorOf("It").SetAngle(30);
        shop.Get<ScriptedRotator>("It").StartForward();
        shop.Step(30);
        EXPECT_NEAR(shop.AngleOf("It"), c.halfWay, 0.01f);
        shop.Step(32);
        EXPECT_EQ(shop.AngleOf("It"), c.end);
        EXPECT_EQ(shop.OpenMoveReports(), 0);

        Routine wait = shop.Get<ScriptedRotator>("It").ToggleTurn();
        EXPECT_TRUE(shop.WaitUntil([&] { return !wait.Advance(); }, 2));
        // The way back ends at AngleA in every mode, even after a relative turn, and not at the 30
        // it started from.
        EXPECT_EQ(shop.AngleOf("It"), 10);
    }
}

TEST(Movers, LeaveASkippedScriptAsPlayingItWould) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        Workshop shop(WithMarkers(R"(
        - {name: Lift, components: {PointMover: {PointA: A, PointB: B}, FadingSwitch: {Duration: 0.5}}}
        - {name: Boom, components: {Rotator: {}, ScriptedRotator: {Target: ., Mode: Relative}, RotatorStepCommands: {Rotator: .}}}
        - {name: Wheel, components: {Rotator: {}, ScriptedRotator: {Target: ., AngleA: 360, AngleB: 270, AngleLerp: true}}})"));
        ScriptedRotator& boom = shop.Get<ScriptedRotator>("Boom");
        ScriptedRotator& wheel = shop.Get<ScriptedRotator>("Wheel");
        // The flag is static and is put back right after the calls, so a skipped command must
        // reach its end within the call; the skipping round does not wait before the checks.
        SequenceAction::set_Skip(skip);
        shop.Get<PointMover>("Lift").StartMove();
        shop.Get<FadingSwitch>("Lift").FadeIn();
        boom.StartCoroutine(shop.Get<RotatorStepCommands>("Boom").Turn180());
        wheel.StartCoroutine(wheel.TurnForward());
        SequenceAction::set_Skip(false);
        if (!skip) shop.Wait(1.5f);

        EXPECT_EQ(shop.PositionOf("Lift").x, 4);
        EXPECT_EQ(shop.Get<FadingSwitch>("Lift").Weight, 1);
        EXPECT_EQ(shop.AngleOf("Boom"), 180);
        EXPECT_EQ(shop.AngleOf("Wheel"), -90);  // the short way round
        EXPECT_EQ(shop.OpenMoveReports(), 0);

        // Both toggles must go back, so a skipped turn has to leave its direction behind just as a
        // played one does. Wheel returns to AngleA 360 by the short way, from -90 to 0.
        boom.StartCoroutine(boom.ToggleTurn());
        SequenceAction::set_Skip(skip);
        wheel.StartCoroutine(wheel.ToggleTurn());
        SequenceAction::set_Skip(false);
        shop.Wait(1.5f);
        EXPECT_EQ(shop.AngleOf("Boom"), 0);
        EXPECT_EQ(shop.AngleOf("Wheel"), 0);
    }
}

TEST(FadingSwitch, StartsEachFadeFromItsOwnEnd) {
    Workshop shop("- {name: It, components: {FadingSwitch: {}}}");
    FadingSwitch& fader = shop.Get<FadingSwitch>("It");
    fader.FadeIn();
    shop.Step(30);
    EXPECT_NEAR(fader.Weight, 0.25f, 0.001f);
    fader.FadeOut();
    shop.Step(30);
    // Half a second is a quarter of the fade. Fading out starts from 1, not from the 0.25 reached,
    // and so gives 0.75.
    EXPECT_NEAR(fader.Weight, 0.75f, 0.001f);
    shop.Wait(2);
    EXPECT_EQ(fader.Weight, 0);
    EXPECT_FALSE(fader.FadingIn || fader.FadingOut);
}

TEST(StaggeredPointMover, RipplesOutAndBackAndReportsForTheWholeGroup) {
    Workshop shop(WithMarkers(R"(
        - {name: Driver, components: {PointMover: {PointA: A, PointB: B, Anchor: Even, Mode: BetweenEnds}}}
        - {name: Close, position: [0, 0, 1]}
        - {name: Distant, position: [0, 0, 3]}
        - {name: Group, components: {StaggeredPointMover: {Driver: Driver, Followers: [Close, Distant]}}})"));
    StaggeredPointMover& group = shop.Get<StaggeredPointMover>("Group");
    group.StartForward();
    shop.Step(66);
    // The delay is 0.2 seconds per unit of distance from the driver. After 1.1 seconds Close has
    // moved for 0.9 and Distant for 0.5, which puts them at 3.6 and 2.
    EXPECT_TRUE(Near(shop.PositionOf("Close"), {3.6f, 0, 1}));
    EXPECT_TRUE(Near(shop.PositionOf("Distant"), {2, 0, 3}));
    EXPECT_EQ(shop.OpenMoveReports(), 1) << "the driver has arrived, the group has not";

    group.StartBack();
    shop.Step(30);
    // The order is reversed on the way back: Distant leaves at once and Close 0.4 seconds later.
    // After half a second they have covered 0.5 and 0.1 of the way from 4, which happens to give
    // the same places as before.
    EXPECT_TRUE(Near(shop.PositionOf("Close"), {3.6f, 0, 1}));
    EXPECT_TRUE(Near(shop.PositionOf("Distant"), {2, 0, 3}));
    shop.Wait(1);
    EXPECT_TRUE(Near(shop.PositionOf("Close"), {0, 0, 1}));
    EXPECT_EQ(shop.OpenMoveReports(), 0);
}

TEST(CurveScaler, GrowsWithItsGroupAndShrinksAgain) {
    Workshop shop(WithMarkers(R"(
        - {name: It, components: {CurveScaler: {FromScale: A, ToScale: B, Anchor: Springy}}}
        - {name: Other, position: [0, 0, 2.5], scale: [9, 9, 9], components: {StaggeredCurveScaler: {Driver: It, Objects: [.]}}})"));
    shop.Get<StaggeredCurveScaler>("Other").StartGrow();
    shop.Step(30);
    EXPECT_NEAR(shop.TransformOf("It").LocalScale().x, 4, 0.01f);
    // Other was built at scale 9, so a scale of 1 shows that it is put on FromScale while it waits
    // for its turn.
    EXPECT_NEAR(shop.TransformOf("Other").LocalScale().x, 1, 0.01f);
    shop.Step(40);
    EXPECT_EQ(shop.OpenMoveReports(), 1);
    shop.Step(30);
    EXPECT_EQ(shop.TransformOf("Other").LocalScale().x, 3);
    EXPECT_EQ(shop.OpenMoveReports(), 0);

    shop.Get<CurveScaler>("It").Shrink();
    shop.Wait(1.1f);
    EXPECT_EQ(shop.TransformOf("It").LocalScale().x, 1);
}

TEST(EulerRotator, TurnsOnceForACommandRepeatedOnTheWay) {
    Workshop shop("- {name: It, rotation: [0, 300, 0], components: {EulerRotator: {Delta: [0, 90, 0]}}}");
    shop.Get<EulerRotator>("It").TurnBy();
    shop.Wait(0.5f);
    shop.Get<EulerRotator>("It").TurnBy();
    ASSERT_TRUE(shop.WaitUntil([&] { return shop.OpenMoveReports() == 0; }, 5));
    // 300 + 90 is 390, or 30. Had the repeated command added its own turn, this would read 120.
    EXPECT_TRUE(Near(shop.TransformOf("It").EulerAngles(), {0, 30, 0}));
}

TEST(EulerRotator, TipsOverPastUprightAndReportsTheEnd) {
    for (const Vector3& delta : {Vector3{120, 0, 0}, Vector3{-150, 0, 0}, Vector3{180, 90, 0}}) {
        SCOPED_TRACE(Format("{}", delta));
        Workshop shop(
            Format("- {{name: It, components: {{EulerRotator: {{Delta: [{}, {}, {}]}}}}}}", delta.x, delta.y, delta.z));
        shop.Get<EulerRotator>("It").TurnBy();
        ASSERT_TRUE(shop.WaitUntil([&] { return shop.OpenMoveReports() == 0; }, 5));
        // Compares rotations, not angles: 120 about x is the same as (60, 180, 180), so the angles
        // read back may differ from delta.
        EXPECT_LT(Quaternion::Angle(shop.TransformOf("It").Rotation(), Quaternion::Euler(delta)), 0.1f);
    }
}

TEST(CurveMover, OpensTheWayWhenItsPowerIsFull) {
    Workshop shop(R"(
        - {name: Down, position: [-1, -3, 0]}
        - {name: Up, position: [-1, 0, 0]}
        - name: It
          prefab: MovingTile
          position: [-1, -3, 0]
          components: {PoweredLoopSound: {}, CurveMover: {Driver: ., Moved: ., From: Down, To: Up, ReportsAtEnds: true}}
    )");
    // The mover gets no command of its own: it follows the power of its driver, which switching on
    // raises.
    shop.Get<PoweredLoopSound>("It").SwitchOn();
    shop.Wait(0.5f);
    EXPECT_TRUE(Near(shop.PositionOf("It"), {-1, 0, 0}));
    EXPECT_TRUE(shop.WalkTo("It"));
}

TEST(FloorHeightSwitch, PutsThePlayerOnTheOtherFloorAndIgnoresTogglesMeanwhile) {
    Workshop shop(R"(
        - {name: Loft, prefab: Tile, position: [-2, 4, 0], layer: Floor}
        - name: It
          components:
            FloorHeightSwitch: {Placer: ., Materials: [{base: materials/Stone}]}
            PlayerFloorPlacer: {Player: Player, PoseMarker: ., LowerHeight: 2, UpperHeight: 6}
    )");
    FloorHeightSwitch& floors = shop.Get<FloorHeightSwitch>("It");
    floors.Toggle();
    shop.Step(3);
    floors.Toggle();
    shop.Wait(0.5f);
    EXPECT_TRUE(Near(shop.PositionOf("Player"), {-2, 4, 0}));
    EXPECT_NEAR(floors.Materials[0]->GetFloat("_Glow"), 1, 0.001f);

    floors.Toggle();  // the quay is not on the floor layer
    shop.Wait(0.5f);
    EXPECT_EQ(shop.CountLogged("no floor"), 1);
    // A toggle that finds no floor must still free the switch for the next one.
    EXPECT_TRUE(floors.CanToggle);
}

TEST(SmallMotions, SpinByTimeScrubByPositionAndPushOnContact) {
    Workshop shop(R"(
        - {name: Spinner, rotation: [0, 0, 90], components: {ConstantSpinner: {AroundAxis: true, Axis: [0, 1, 0], DegreesPerFrame: 1}}}
        - name: Scrubbed
          position: [15, 0, 0]
          components: {Animation: {Clip: {name: Scrub, length: 3}, PlayAutomatically: false}, AnimationScrubber: {Animations: [.]}}
        - {name: Piece, position: [0, 5, 0], components: {TrackHandle: {}, BoxCollider: {}}}
        - {name: Volume, position: [4, 5, 0], components: {DirectionVector: {Distance: 3}, BoxCollider: {IsTrigger: true}}}
    )",
                  {.frameSeconds = 1.0 / 30});
    shop.TransformOf("Piece").SetPosition({4, 5, 0});
    shop.Step(13);
    // At 30 frames a second, a spinner that counted drawn frames would show only about half of
    // these 30 degrees. The tilt of 90 stays because the turn is about the upright world axis, not
    // the spinner's own.
    EXPECT_TRUE(Near(shop.TransformOf("Spinner").EulerAngles(), {0, 30, 90}, 0.01f));
    EXPECT_NEAR(shop.Get<Animation>("Scrubbed").GetState("Scrub")->Time, 1.5f, 0.001f);
    // From (4, 5, 0) the push is 3 along each axis, downwards on y, so Distance counts per axis
    // and not along the diagonal.
    EXPECT_TRUE(Near(shop.PositionOf("Piece"), {7, 2, 3}));
}

}  // namespace
}  // namespace test
