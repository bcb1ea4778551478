/*
 * Drives small creatures, a gesture prompt and a falling ball through simulated frames, and checks
 * where they go, which way they face and what they set off. A test writes its scene as text,
 * builds a Stage from it, fetches components by object name and advances time, with Step for
 * frames and Wait for seconds. Scenes that need a player get the rig, the player and a tile from
 * Level. The wanderer tests also call steering methods directly, after writing the values these
 * read, so a result can be checked without waiting for motion.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/flow/triggers/PressureSwitch.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/mechanisms/targets/TapEffectSpawner.h"
#include "game/navigation/creatures/AmbientWanderer.h"
#include "game/navigation/creatures/FlyingFollower.h"
#include "game/navigation/creatures/LookAtPlayer.h"
#include "game/navigation/creatures/PlayerGestureHint.h"
#include "game/navigation/creatures/ScriptedWalker.h"
#include "game/navigation/creatures/WanderArea.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace engine;
using test::Near;
using test::Stage;

// Takes list entries separated by commas, without the outer brackets, which are added here. The
// player is given no position, and the tests count on it standing at the origin.
std::string Level(const std::string& objects) {
    return "[{name: Rig, prefab: LevelRig}, {name: Player, prefab: Player}, {name: Quay, prefab: Tile}, " + objects +
           "]";
}

TEST(AmbientWanderer, ASidePushesByDistanceAngleAndPlace) {
    Stage stage(R"(
      - name: Area
        components: {WanderArea: {}}
        children:
          - {name: Side, components: {WanderAreaPlane: {Size: [4, 1]}}}
          - {name: Fish, components: {AmbientWanderer: {}}})");
    stage.Step();
    auto& fish = stage.Get<AmbientWanderer>("Fish");
    // The side lies at the origin, 4 wide, and pushes along +z. Heading 180 goes straight at it:
    // the push is 3 from 0.5 away, 1 from 1 away and 0 from 2.5. A slant of 120 weakens it to
    // 0.55; turned away at 10, or behind the side, there is none. The side acts beyond its end at
    // x 2, since 2.9 still gives 1 and 3.1 gives 0. SoftEdges halves the push at 2.3.
    const struct {
        Vector3 position;
        float heading;
        bool softEdges;
        float push;
    } cases[] = {{{0, 0, 1}, 180, false, 1},     {{0, 0, 0.5f}, 180, false, 3}, {{0, 0, 2.5f}, 180, false, 0},
                 {{0, 0, 1}, 120, false, 0.55f}, {{0, 0, 1}, 10, false, 0},     {{0, 0, -1}, 0, false, 0},
                 {{2.9f, 0, 1}, 180, false, 1},  {{3.1f, 0, 1}, 180, false, 0}, {{2.3f, 0, 1}, 180, true, 0.5f}};
    for (const auto& [position, heading, softEdges, push] : cases) {
        fish.GetTransform().SetPosition(position);
        fish.GetTransform().SetEulerAngles({0, heading, 0});
        stage.Get<WanderAreaPlane>("Side").SoftEdges = softEdges;
        EXPECT_TRUE(Near(fish.Avoid(), {0, 0, push})) << Format("at {} toward {}", position, heading);
    }
}

TEST(AmbientWanderer, AShoalKeepsMovingInsideItsAreaAndGivesWayOnlyToThoseAhead) {
    Stage stage("[{name: Shoal, prefab: props/FishShoal}]");
    const WanderArea& area = stage.Get<WanderArea>("Shoal");
    for (int second = 0; second < 120; ++second) {
        stage.Wait(1);
        for (const Ref<AmbientWanderer>& fish : area.get_Wanderers()) {
            // The limit of 3 holds for x and z separately, so the allowed area is a square, and
            // height is not checked. Heading has to stay a unit vector however often it is
            // steered.
            ASSERT_LT(Mathf::Max(Mathf::Abs(fish->LastPosition.x), Mathf::Abs(fish->LastPosition.z)), 3);
            ASSERT_NEAR(fish->Heading.Magnitude(), 1, 1e-4f);
        }
    }

    auto& fish = stage.Get<AmbientWanderer>("Fish1");
    auto& other = stage.Get<AmbientWanderer>("Fish2");
    fish.SeparationRadius = 1;
    // At x 50 the fish is far from the rest of the shoal, so only Fish2 can be within the radius
    // of 1. No frame runs after these writes, so Separate works on exactly these values.
    fish.LastPosition = {50, 0, 0};
    fish.Heading = Vector3::Forward();
    other.Heading = Vector3::Back();
    other.LastPosition = {50.5f, 0, 0.5f};
    // Fish2 is 0.5 to the right and 0.5 ahead. The answer is a push to the left alone, with no
    // part along z that would slow the fish. Once Fish2 is 0.1 behind, it no longer counts.
    EXPECT_TRUE(Near(fish.Separate(), {-0.25f, 0, 0}));
    other.LastPosition = {50.5f, 0, -0.1f};
    EXPECT_TRUE(Near(fish.Separate(), {}));
}

TEST(FlyingFollower, ClosesToItsDistanceInItsPlaneWithoutRolling) {
    Stage stage(R"(
      - {name: Leader, position: [9, 6, 20], components: {FlyingFollower: {}}}
      - {name: Second, position: [2, 0, 0], components: {FlyingFollower: {Target: Leader, MaxSpeed: 1.5}}})");
    const FlyingFollower& second = stage.Get<FlyingFollower>("Second");
    stage.Step(30);
    // After 30 frames the speed must be 1, still below the MaxSpeed of 1.5.
    EXPECT_NEAR(second.Speed, 1, 0.001f);
    for (int frame = 0; frame < 1200; ++frame) {
        stage.Step();
        // The leader flies at x 9, but Second has to keep to its own plane near x 2. A right axis
        // that stays along x rules out roll.
        ASSERT_NEAR(stage.PositionOf("Second").x, 2, 0.501f);
        ASSERT_GT(second.GetTransform().Right().x, 0.999f);
    }
    EXPECT_EQ(second.Speed, 0);
    // Replacing x with the leader's leaves only the distance in y and z. It starts at about 20.9
    // and has to end between 3.4 and 5.0, with Second at rest.
    EXPECT_NEAR(Vector3::Distance(stage.PositionOf("Second").WithX(9), {9, 6, 20}), 4.2f, 0.8f);
    EXPECT_TRUE(Near(stage.PositionOf("Leader"), {9, 6, 20}));
}

TEST(FlyingFollower, ARingIsAnError) {
    Stage stage(
        "[{name: A, components: {FlyingFollower: {Target: B}}}, {name: B, components: {FlyingFollower: {Target: A}}}]");
    // Each follows the other, so nobody leads; this has to be reported as an error that mentions
    // the ring.
    stage.Step(2);
    EXPECT_TRUE(stage.TakeError("ring"));
}

TEST(LookAtPlayer, TurnsToThePlayerAsFarAsItsLimitAllows) {
    Stage stage(Level("{prefab: props/Cat, position: [4, 0, -4]}"));
    auto& cat = stage.Get<LookAtPlayer>("Sitter");
    const auto gazeAfterASecond = [&] {
        stage.Wait(1);
        // The head's up axis points opposite to the gaze, hence the minus sign.
        return -cat.Head->Up();
    };
    EXPECT_TRUE(Near(gazeAfterASecond(), Vector3{-1, 0, 1}.Normalized(), 0.03f));

    // From afar it looks at the point, level with its eyes, that covers the player's head on screen.
    cat.LookDirect = false;
    const Vector3 head = stage.Get<PlayerCharacter>("Player").Head->Position();
    const Vector3 eye = cat.Head->Position() + Vector3{0, 1.5f, 0};
    // Moving a point along {1, -1, 1} does not change its place on screen. If the eye is 0.5 above
    // the player's head, the shift is {-0.5, 0.5, -0.5}, which lifts the point to eye height.
    EXPECT_TRUE(Near(gazeAfterASecond(), (head - Vector3{1, -1, 1} * (eye.y - head.y) - eye).Normalized(), 0.03f));

    cat.MaxTurnAngle = 30;
    // The player is about 45 degrees to the side, beyond the limit, so the gaze stops at 30: sin
    // 30 = 0.5 to the left and cos 30 = 0.866 ahead.
    EXPECT_TRUE(Near(gazeAfterASecond(), {-0.5f, 0, 0.866f}));
}

TEST(LookAtPlayer, TheFirstMeetingHappensOnce) {
    // Only First's list holds an action, and it plays the cat's clip. Whether that clip is playing
    // therefore tells which of the two lists was run.
    Stage stage(Level(R"(
        {name: First, components: {ConstantRotation: {}, FadingSwitch: {},
          ActionListComponent: {Sequence: {Actions: [{Kind: Invoke, Target: Cat, ComponentTypeName: Animation, MethodName: Play}]}}}},
        {name: Second, components: {FadingSwitch: {}, ActionListComponent: {}, ParticleSystem: {}}},
        {name: Plate, position: [9, 0, 0], components: {BoxCollider: {}, PressureSwitch: {}}},
        {prefab: props/Cat, position: [4, 0, -4], components: {Animation: {PlayAutomatically: false, Clip: {name: Purr, length: 0.5}}}, children: [
          {name: Sitter, components: {LookAtPlayer: {FirstRunActions: First, RunActions: Second, FirstFade: First, SecondFade: Second,
                                                     Particles: Second, Switch: Plate}}}]})"));
    auto& cat = stage.Get<LookAtPlayer>("Sitter");
    for (bool isFirst : {true, false}) {
        // One second outlasts the clip of 0.5, so in the second round a playing clip could only
        // come from a new start.
        stage.Wait(1);
        cat.StartCoroutine("Run");
        stage.Step();
        EXPECT_EQ(stage.Get<Animation>("Cat").IsPlaying(), isFirst);
    }
    cat.Dismiss();
    EXPECT_TRUE(cat.Switch->IsOn);
    EXPECT_FALSE(cat.Particles->IsPlaying());
    // Two meetings have run by now, and only the fade of the second may be on its way out.
    EXPECT_TRUE(cat.SecondFade->FadingOut);
    EXPECT_FALSE(cat.FirstFade->FadingOut);
}

TEST(ScriptedWalker, WalksItsStepsAndGoesOverItsEdgesWithoutAJump) {
    for (int edges : {1, 2}) {
        Stage stage("[{prefab: props/Duckling}]");
        auto& duckling = stage.Get<ScriptedWalker>("Duckling");
        duckling.TransfersLeft = edges;
        stage.Step();
        duckling.Walk();
        for (int frame = 0; frame < 400; ++frame) {
            const Vector3 before = stage.PositionOf("Body");
            stage.Step();
            // Jumps are looked for in Body, with at most 0.05 of movement a frame, while the
            // places reached are read from the root object.
            ASSERT_TRUE(Near(stage.PositionOf("Body"), before, 0.05f)) << frame;
            if (frame == 90) {
                ASSERT_TRUE(Near(stage.PositionOf("Duckling"), {0, 0, 1.5f}));
            }
        }
        // Each further edge adds one unit down and one forward: 1 edge ends at {0, -0.5, 2.5} and
        // 2 edges at {0, -1.5, 3.5}.
        const float beyond = static_cast<float>(edges) - 0.5f;
        EXPECT_EQ(duckling.State, ScriptedWalkerState::Idle);
        EXPECT_TRUE(Near(stage.PositionOf("Duckling"), {0, -beyond, 2 + beyond}));
        EXPECT_TRUE(Near(duckling.GetTransform().Forward(), Vector3::Down()));
    }
}

TEST(ScriptedWalker, TurnsOnlyToWhatIsAheadAndSlidesHome) {
    Stage stage(
        Level("{prefab: props/Duckling, position: [0, 0, 3], components: {ScriptedWalker: {TurnTarget: Crumb}}}, "
              "{name: Crumb}"));
    auto& duckling = stage.Get<ScriptedWalker>("Duckling");
    stage.Step();
    duckling.TurnToTarget();
    stage.Wait(0.5f);
    // The crumb lies at the origin, behind a duckling at z 3 that faces +z, so no turn may begin
    // yet.
    EXPECT_TRUE(Near(duckling.Body->Forward(), Vector3::Forward()));
    // TurnToTarget is not called again. The earlier request has to take effect by itself once the
    // crumb is ahead, 45 degrees to the right.
    duckling.TurnTarget->SetPosition({1, 0, 4});
    stage.Wait(5);
    EXPECT_TRUE(Near(duckling.Body->Forward(), Vector3{1, 0, 1}.Normalized()));

    duckling.StartSlide();
    stage.Wait(2);
    // Two seconds in, the slide from z 3 to 0 has to be somewhere near the middle; by 4.1 seconds
    // it must be over.
    EXPECT_NEAR(stage.PositionOf("Duckling").z, 1.5f, 1);
    stage.Wait(2.1f);
    EXPECT_TRUE(Near(stage.PositionOf("Duckling"), {}));
    EXPECT_FALSE(duckling.Sliding);
}

TEST(ScriptedWalker, AClipThatMovesTheBodyDoesNotUndoItsTurn) {
    Stage stage(R"(
      - {name: Crumb, position: [1, 0, 1]}
      - {prefab: props/Duckling, components: {ScriptedWalker: {Body: Rig, TurnTarget: Crumb, TurnSmoothing: 1}}})");
    auto& duckling = stage.Get<ScriptedWalker>("Duckling");
    stage.Step();
    duckling.TurnToTarget();
    stage.Step(5);
    // Asserted first, because the turn is only put to the test while a clip is playing.
    ASSERT_TRUE(duckling.Animation->IsPlaying());
    EXPECT_TRUE(Near(duckling.Body->Forward(), Vector3{1, 0, 1}.Normalized()));
}

TEST(PlayerGestureHint, TurnsThePlayerAndLastsAsLongAsTheGesture) {
    for (const std::string method : {"PlayGesture", "PlayGestureAfterLoop"}) {
        Stage stage(Level("{name: Hint, position: [-5, 0, 0], components: {PlayerGestureHint: {Clip: Bow}}}"));
        auto& hint = stage.Get<PlayerGestureHint>("Hint");
        stage.Wait(0.5f);
        Animation& animation = *hint.Walker->Animation;
        const AnimationState& stand = *animation.GetState("Stand");
        // PlayGestureAfterLoop lets the standing clip run out first: 0.5 into a clip of 2 seconds,
        // the wait would be 1.5. It is worked out before the gesture starts, since Time moves on.
        const float wait = method == "PlayGesture" ? 0 : stand.Length() - stand.Time;

        // Stays 0 until the gesture has finished, so it also serves as the sign that it is done.
        // The routine below writes to it by reference, so it has to outlive that routine.
        float end = 0;
        const float start = Time::Now();
        const auto watch = [](Routine gesture, float& endTime) -> Routine {
            co_yield NextFrame;  // scripts run inside a frame
            co_yield std::move(gesture);
            endTime = Time::Now();
        };
        hint.StartCoroutine(watch(method == "PlayGesture" ? hint.PlayGesture() : hint.PlayGestureAfterLoop(), end));
        ASSERT_TRUE(stage.WaitUntil([&] { return end > 0; })) << method;
        EXPECT_NEAR(end - start, wait + animation.GetState("Bow")->Length(), 0.06f) << method;
        EXPECT_TRUE(Near(stage.Find("Player").GetTransform().Forward(), Vector3::Left(), 0.01f));
    }
}

TEST(BallReset, DropsOnATapSplashesAndIsBackFourSecondsLater) {
    // The hoop is a trigger on the ball's way down. The splash must still come from the catcher at
    // y 1, not from the hoop at y 4.
    Stage stage(
        Level(R"({prefab: props/HangingBall, position: [4, 6, -4]}, {prefab: props/BallCatcher, position: [4, 1, -4]},
                         {name: Hoop, position: [4, 4, -4], layer: IgnoreRaycast, components: {BoxCollider: {IsTrigger: true}}})"));
    const auto& catcher = stage.Get<TapEffectSpawner>("BallCatcher");
    stage.Wait(1);
    EXPECT_EQ(stage.PositionOf("HangingBall").y, 6);
    stage.TapOn("HangingBall");
    // NextIndex reaches 1 when the first effect of the pool has been used, which is why Pool[0] is
    // the one looked at below.
    ASSERT_TRUE(stage.WaitUntil([&] { return catcher.NextIndex == 1; }, 2));
    EXPECT_LT(stage.PositionOf("HangingBall").y, 1.3f);
    EXPECT_TRUE(Near(catcher.Pool[0]->GetTransform().Position(), {4, 1, -4}));

    // The ball drops on past the catcher and is still below 0 at 3.9 seconds after the splash. By
    // 4.9 it has to hang in its old place.
    stage.Wait(3.9f);
    EXPECT_LT(stage.PositionOf("HangingBall").y, 0);
    stage.Wait(1);
    EXPECT_TRUE(Near(stage.PositionOf("HangingBall"), {4, 6, -4}));
    EXPECT_EQ(stage.Get<SphereCollider>("HangingBall").Radius, 4);
}

}  // namespace
}  // namespace game
