/*
 * Checks where a released value comes to rest, what speed a drag is given, and how a rotator
 * relates its angle to its pose and its riders. The snapping tests hand a value and a velocity to
 * a snapper and poll it on an empty stage that is there to make time pass. The rotator tests use a
 * scene or call the static angle helpers directly.
 */
#include "tests/game/mechanisms/Workshop.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// Where a release comes to rest; NaN when it does not within half a minute.
float RestingPlace(Stage& stage, SnapValue snapper, float value, float velocity) {
    // The snapper is a copy, so table rows can share one. Value and velocity must be set before
    // ComputeTarget, which works from them.
    snapper.Value = value;
    snapper.Velocity = velocity;
    snapper.ComputeTarget();
    // The comma makes each poll advance the snapper once before asking whether it has settled. NaN
    // equals nothing, not even itself, so a release that never settles fails its comparison.
    const bool settled = stage.WaitUntil([&] { return snapper.Update(), snapper.IsSettled; }, 30);
    return settled ? snapper.Value : NAN;
}

TEST(SnapValue, ComesToRestOnTheStepThatTheReleaseEarns) {
    const SnapValue free(true, 0, 360, 90);
    const SnapValue track(false, 0, 3, 1);
    SnapValue ratchet = free;
    ratchet.Mode = SnapMode::NextInMotion;
    // Ties go to the even multiple: 45 / 90 = 0.5 becomes 0, and 135 / 90 = 1.5 becomes 2, hence
    // 180. At 2.75 the nearest step, 3, lies past the limit, so 2 is taken. With no step between
    // 0.25 and 0.75, or a step of 0, the value stays where it is.
    const struct {
        const char* what;
        SnapValue snapper;
        float value, velocity, rest;
    } cases[] = {
        {"the nearest step", free, 50, 0, 90},
        {"below zero", free, -100, 0, -90},
        {"half-way goes to the even step", free, 45, 0, 0},
        {"and so upward here", free, 135, 0, 180},
        {"already on a step", free, 270, 0, 270},
        {"a flick carries it over", free, 30, 200, 90},
        {"a ratchet stops a fling at the next step", ratchet, 5, 400, 90},
        {"a slow track", track, 1.4f, 0.2f, 1},
        {"a fling into the end", track, 2.2f, 8, 3},
        {"a limit between steps is no target", SnapValue(false, 0, 2.75f, 1), 2.75f, 0, 2},
        {"no step within the limits", SnapValue(false, 0.25f, 0.75f, 1), 0.4f, 1, 0.4f},
        {"no steps at all", SnapValue(true, 0, 0, 0), 17, 5, 17},
    };
    Stage stage("- {name: Empty}");
    stage.Step();
    for (const auto& c : cases) EXPECT_EQ(RestingPlace(stage, c.snapper, c.value, c.velocity), c.rest) << c.what;
}

TEST(SnapValue, LandsExactlyOnTheSameStepAtAnyFrameRate) {
    const auto restingPlaces = [](double frameSeconds) {
        Stage stage("- {name: Empty}", {.frameSeconds = frameSeconds});
        stage.Step();
        std::vector<float> places;
        for (float value = -40; value < 200; value += 37) {
            for (float velocity = -900; velocity <= 900; velocity += 150) {
                places.push_back(RestingPlace(stage, SnapValue(true, 0, 360, 90), value, velocity));
                // Landing is compared exactly, here and between the two frame rates, so even a
                // small rounding remainder fails.
                EXPECT_EQ(std::fmod(places.back(), 90.0f), 0) << value << " at " << velocity;
            }
        }
        return places;
    };
    EXPECT_EQ(restingPlaces(1.0 / 30), restingPlaces(1.0 / 60));
}

TEST(DragVelocityTracker, MeasuresOverItsWindowAndThenRunsDown) {
    Stage stage("- {name: Empty}");
    stage.Wait(1);
    const float now = Time::Now();
    DragVelocityTracker tracker;
    // This sample is too old to count: measuring from it would give 105 / 0.5 = 210 instead of 20.
    tracker.AddSample(now - 0.5f, {-100, 0, 0});
    tracker.AddSample(now - 0.1f, {1, 0, 0});
    tracker.AddSample(now, {5, 0, 0});

    tracker.Update(0);
    EXPECT_TRUE(Near(tracker.get_Velocity(), {20, 0, 0}));
    tracker.Update(0.1f);
    EXPECT_TRUE(Near(tracker.get_Velocity(), {12, 0, 0}));
    tracker.Update(1);
    EXPECT_TRUE(Near(tracker.get_Velocity(), {0, 0, 0}));
}

TEST(Rotator, TurnsFromItsScenePoseEvenWhenSetBeforeItStarts) {
    Workshop shop("- {name: Late, active: false, rotation: [0, 30, 0], components: {Rotator: {}}}");
    // The angle arrives before the rotator has started, yet 30 must remain its base: 30 + 100 =
    // 130. Taking the base from the pose already turned by 90 would give 220.
    shop.RotatorOf("Late").SetAngle(90);
    shop.Find("Late").SetActive(true);
    shop.Step();
    shop.RotatorOf("Late").SetAngle(100);
    EXPECT_TRUE(Near(shop.TransformOf("Late").EulerAngles(), {0, 130, 0}));
}

TEST(Rotator, MeasuresTwistAndStepsTheShortWayRound) {
    EXPECT_NEAR(Rotator::TwistAngle(Quaternion::Euler(20, -70, 0), Vector3::Up()), -70, 0.01f);
    EXPECT_NEAR(Rotator::TwistAngle(Quaternion::Euler(40, 0, 0), Vector3::Right()), 40, 0.01f);
    // The short way from 10 to 350 is -20, and half of it leads to 0; the long way would end at
    // 180.
    EXPECT_EQ(Rotator::StepTowardAngle(10, 350, 0.5f), 0);
}

TEST(Rotator, IsOccupiedThroughACarrierOnlyWhileThePlayerRidesIt) {
    Workshop shop(R"(
        - {name: It, position: [-1, -1, 0], components: {Rotator: {}}, children: [{name: Pad, prefab: MovingTile}]}
        - {name: Tortoise, prefab: Tortoise, position: [-1, -1, 0]}
    )");
    // The tortoise on the pad does not occupy the rotator by itself; it does once the player
    // stands on its deck.
    EXPECT_TRUE(shop.RotatorOf("It").CanInteract());
    ASSERT_TRUE(shop.WalkTo("Tortoise/Deck"));
    EXPECT_FALSE(shop.RotatorOf("It").CanInteract());
}

}  // namespace
}  // namespace test
