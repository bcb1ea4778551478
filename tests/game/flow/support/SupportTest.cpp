/*
 * Checks four small helpers by themselves, without a scene. A stage is still needed, because it
 * supplies the clock, the resource files and the log they use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/flow/support/CurveTimer.h"
#include "game/flow/support/DampedValue.h"
#include "game/flow/support/DebugLog.h"
#include "game/flow/support/ResourceText.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace engine;
using test::Stage;

TEST(CurveTimer, FollowsItsCurveWithinItsEnds) {
    Stage stage;
    CurveTimer timer;
    timer.Start(10, 20, 2);
    // 30 frames are 0.5 of 2 seconds, a progress of 0.25: 10 + 0.25 * 10 = 12.5. The steeper curve
    // doubles that to 0.5, which gives 15.
    stage.Step(30);
    EXPECT_NEAR(timer.Evaluate(), 12.5f, 1e-3f);
    timer.Curve = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_NEAR(timer.Evaluate(), 15, 1e-3f);

    stage.Step(150);
    // After 180 frames the progress is 3 / 2 and is not capped, but the value is, at the end of
    // 20.
    EXPECT_NEAR(timer.get_Progress(), 1.5f, 1e-3f);
    EXPECT_EQ(timer.Evaluate(), 20);
    timer.Stop();
    EXPECT_EQ(timer.Evaluate(), 10);
    timer.Start(10, 30, 0);
    EXPECT_EQ(timer.Evaluate(), 30);
}

TEST(DampedValue, RisesLikeACriticallyDampedSpringAndFallsAtItsOwnPace) {
    Stage stage;
    stage.Step();
    DampedValue value;
    value.RiseTime = 1;
    value.FallTime = 0;
    value.Target = 500;
    // No frame passes here, so each update uses the 1/60 second of the step above. One second at a
    // rate of 2 / `RiseTime` leaves (1 + 2) * exp(-2) of the way, and the target of 500 is capped
    // at 360: about 213.8.
    for (int frame = 0; frame < 60; ++frame) value.Update();
    EXPECT_NEAR(value.get_Value(), 360 * (1 - 3 * std::exp(-2.0f)), 0.5f);

    for (int frame = 0; frame < 400; ++frame) value.Update();
    EXPECT_EQ(value.get_Value(), 360);
    value.Target = 5;
    value.Update();
    EXPECT_EQ(value.get_Value(), 5);
}

TEST(ResourceText, IsTrimmedAndFallsBackWhenEmpty) {
    Stage stage;
    stage.Write("text/BuildTag.txt", "2.5.1\n");
    stage.Write("text/BuildName.txt", "");
    EXPECT_EQ(ResourceText::get_BuildTag(), "2.5.1");
    EXPECT_EQ(ResourceText::get_SecondaryText(), ResourceText::kFallback);
}

TEST(DebugLog, WritesOnlyInDebugRuns) {
    for (const bool debug : {false, true}) {
        Stage stage({.debugBuild = debug});
        DebugLog::Log("a whisper");
        EXPECT_EQ(stage.CountLogged("a whisper"), debug ? 1 : 0);
    }
}

}  // namespace
}  // namespace game
