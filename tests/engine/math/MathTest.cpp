/*
 * Pins down the numeric conventions of the math types: rounding, angle ranges, rotation order,
 * tolerances and results for degenerate input. The tests are pure calculations without a stage, so
 * they do not depend on each other. Vectors and Euler angles mostly go through the local Near,
 * while exact comparisons mark results that must not drift.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    // A NaN distance fails this comparison, so a broken result cannot pass as near.
    if (Vector3::Distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Mathf, RoundsHalvesToEvenAndConvertsAnyFloatSafely) {
    // Converting a float that does not fit an int is undefined in C++, so huge values must stop at
    // the int limits and NaN must give 0.
    const std::pair<float, int> cases[] = {
        {22.5f, 22}, {23.5f, 24}, {-0.5f, 0}, {-1.5f, -2}, {1e20f, INT_MAX}, {-Mathf::kInfinity, INT_MIN}, {NAN, 0}};
    for (auto [value, rounded] : cases) EXPECT_EQ(Mathf::RoundToInt(value), rounded) << value;
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // Half a turn can go either way; the positive one is chosen. The interpolated angle below is
    // 350 + 10 = 360, not wrapped to 0.
    EXPECT_EQ(Mathf::DeltaAngle(0, -180), 180);
    EXPECT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
}

TEST(Mathf, SmoothDampArrivesWithoutOvershootingAndSurvivesAPause) {
    float value = 0;
    float velocity = 200;
    for (int frame = 0; frame < 120; ++frame) {
        // Every second frame lasts no time at all, like a paused game. Dividing by that time could
        // yield NaN, which the check below would also catch. The other 60 frames make one second,
        // enough to end exactly on the target despite the high starting speed.
        value = Mathf::SmoothDamp(value, 1, velocity, 0.2f, Mathf::kInfinity, frame % 2 ? 0 : 1.0f / 60);
        ASSERT_LE(value, 1);
    }
    EXPECT_EQ(value, 1);
}

TEST(Vector3, ShortVectorsCountAsZero) {
    // Equals is used here because, as the next line shows, == would let a tiny remainder pass as
    // zero.
    EXPECT_TRUE((Vector3{9e-6f, 0, 0}.Normalized().Equals({})));
    EXPECT_TRUE((Vector3{9e-6f, 0, 0} == Vector3{}));
    EXPECT_FALSE((Vector3{2e-5f, 0, 0} == Vector3{}));
}

TEST(Vector3, RotateTowardsLimitsTurnAndLengthEvenBetweenOpposites) {
    const float quarterTurn = Mathf::kPi / 2;
    // A third of a quarter turn is 30 degrees and the length may grow from 1 to 2, giving (2 cos
    // 30, 0, 2 sin 30). Between opposites either side is a valid way round, so Abs accepts both.
    EXPECT_TRUE(Near(Vector3::RotateTowards({1, 0, 0}, {0, 0, 5}, quarterTurn / 3, 1), {1.732f, 0, 1}));
    EXPECT_TRUE(Near(Vector3::RotateTowards({1, 0, 0}, {0, 0, 5}, 3, 0), {0, 0, 1}));
    EXPECT_TRUE(Near(Vector3::Abs(Vector3::RotateTowards({1, 0, 0}, {-1, 0, 0}, quarterTurn, 0)), {0, 0, 1}));
}

TEST(Quaternion, EulerAnglesApplyZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::Euler(35.26439f, 45, 0) * Vector3::Forward(), Vector3{1, -1, 1}.Normalized()));
    // Z takes right to up, X takes up to forward and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right()));
}

TEST(Quaternion, EulerAnglesReadBackWithinOneTurn) {
    // Angles read back from 0 up to 360. With x at 90 the y and z turns share an axis, so z
    // becomes 0 and y takes 50 - 20 = 30; at -90 it takes 50 + 20 = 70. An x of 120 reads as 60
    // with both others turned by 180.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},  {{-10, -90, 370}, {350, 270, 10}},
                                                 {{0, 360, -1e-6f}, {0, 0, 0}}, {{90, 50, 20}, {90, 30, 0}},
                                                 {{-90, 50, 20}, {270, 70, 0}}, {{120, 0, 0}, {60, 180, 180}}};
    for (auto [given, read] : cases) EXPECT_TRUE(Near(Quaternion::Euler(given).EulerAngles(), read));
}

TEST(Quaternion, LookAndFromToRotationsHandleDegenerateDirections) {
    // Up is parallel to the usual up hint, and Back is half a turn from forward with no unique
    // axis.
    for (Vector3 direction : {Vector3{1, 2, 3}, Vector3::Up(), Vector3::Back(), Vector3::Forward()}) {
        EXPECT_TRUE(Near(Quaternion::LookRotation(direction) * Vector3::Forward(), direction.Normalized()));
        EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Forward(), direction) * Vector3::Forward(),
                         direction.Normalized()));
    }
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Right(), {1, 0, 1}) * Vector3::Up(), Vector3::Forward()));
    EXPECT_TRUE(Quaternion::LookRotation({}).Equals({}));
}

TEST(Quaternion, InterpolationIsClampedAndTakesTheShortWay) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 290, 0);
    // From 10 to 290 the short way is 80 degrees backwards, so halfway is -30, read as 330. The
    // factor 7 below counts as 1.
    EXPECT_TRUE(Near(Quaternion::Lerp(from, to, 0.5f).EulerAngles(), {0, 330, 0}));
    EXPECT_TRUE(Near(Quaternion::Slerp(from, to, 7).EulerAngles(), {0, 290, 0}));
    EXPECT_TRUE(Near(Quaternion::RotateTowards(from, to, 20).EulerAngles(), {0, 350, 0}));
}

TEST(Matrix4x4, ScalesThenRotatesThenTranslatesAndInverts) {
    const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
    // Scaling gives (0, 0, 2), the turn (2, 0, 0) and the shift (3, 2, 3).
    EXPECT_TRUE(Near(matrix.MultiplyPoint({0, 0, 1}), {3, 2, 3}));
    EXPECT_TRUE(Near(matrix.Inverse().MultiplyPoint({3, 2, 3}), {0, 0, 1}));
    EXPECT_TRUE(Near(Bounds{{}, {1, 1, 1}}.Transformed(matrix).size, {2, 1, 1}));
    EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).Inverse() == Matrix4x4::Zero());
}

TEST(Plane, AMissStillSaysWhereThePlaneIs) {
    const Plane floor(Vector3::Up(), Vector3{0, 1, 0});
    float enter = 0;
    EXPECT_TRUE(floor.Raycast({{0, 4, 0}, {0, -2, 0}}, enter));
    // The answer is a distance, 4 - 1 = 3, although the direction was given with length 2. A plane
    // behind the ray gives a negative distance and a parallel ray gives 0.
    EXPECT_EQ(enter, 3);
    EXPECT_FALSE(floor.Raycast({{0, 4, 0}, Vector3::Up()}, enter));
    EXPECT_EQ(enter, -3);
    EXPECT_FALSE(floor.Raycast({{0, 4, 0}, Vector3::Right()}, enter));
    EXPECT_EQ(enter, 0);
}

TEST(AnimationCurve, InterpolatesStepsAndWraps) {
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f);
    // An infinite tangent turns the segment into a step that holds 3 until the next key.
    EXPECT_EQ((AnimationCurve{{{0, 3, 0, Mathf::kInfinity}, {1, 5}}}.Evaluate(0.99f)), 3);

    AnimationCurve ramp = AnimationCurve::Linear(1, 0, 3, 8);
    // The ramp climbs 4 per unit from time 1 to 3. Time 3.5 is half a unit past its end: clamped
    // it gives 8, looped it reads time 1.5, and mirrored it reads 2.5. The wrap mode after the end
    // must not affect times before the start.
    const std::pair<WrapMode, float> cases[] = {
        {WrapMode::ClampForever, 8}, {WrapMode::Loop, 2}, {WrapMode::PingPong, 6}};
    for (auto [mode, value] : cases) {
        ramp.postWrapMode = mode;
        EXPECT_FLOAT_EQ(ramp.Evaluate(3.5f), value);
        EXPECT_EQ(ramp.Evaluate(-5), 0);
    }
}

}  // namespace
}  // namespace engine
