#include <gtest/gtest.h>

#include "game/frontend/menus/IdleHint.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "tests/support/Handles.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr float kLongerThanAFade = 1;

// The hint to turn the top's gear must never show while the gear would refuse the finger, nor stay once the pale
// stone that called it has gone on past the top's left edge.
TEST(BreakwaterLevel, TheGearHintWaitsForTheCubeAtRestWithAPaleStoneUp) {
    Stage stage;
    stage.Open("BreakwaterLevel");
    stage.Wait(1);
    const Rotator& left = stage.Get<Rotator>("LeftFace");
    const FadingSwitch& gearHint = stage.Get<FadingSwitch>("GearHint");

    // A quick quarter: the face is still on its way when the finger is gone, and the top is held meanwhile.
    HandleGrip grip(stage, "LeftFace");
    ASSERT_TRUE(grip.IsHolding());
    grip.Turn(90, 0.2f);
    grip.Lift();
    int busyFrames = 0;
    while (!left.get_IsIdle() && busyFrames < 600) {
        stage.Step();
        ++busyFrames;
        ASSERT_FALSE(stage.Get<Rotator>("TopFace").CanInteract());
        ASSERT_EQ(gearHint.Weight, 0) << "after " << busyFrames << " frames of the turn";
    }
    ASSERT_GT(busyFrames, 0);
    stage.Wait(kLongerThanAFade);
    EXPECT_EQ(gearHint.Weight, 1);

    // A half turn carries that stone on to the bottom and the other one only through the top's left edge.
    ASSERT_TRUE(TurnHandle(stage, "LeftFace", 180));
    stage.Wait(kLongerThanAFade);
    EXPECT_FALSE(stage.Get<IdleHint>("Hints").IsArmed);
    EXPECT_EQ(gearHint.Weight, 0);
}

}  // namespace
}  // namespace test
