#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Scripting.h"
#include "game/frontend/menus/IdleHint.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "tests/support/Handles.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr float kLongerThanAFade = 1;
constexpr float kDrawnIn = 0.9f;  ///< of the teeth's width

// The hint to turn the top's gear must never show while the gear would refuse the finger, which it shows meanwhile,
// nor stay once the pale stone that called it has gone on past the top's left edge.
TEST(BreakwaterLevel, TheGearHintWaitsForTheCubeAtRestWithAPaleStoneUp) {
    Stage stage;
    stage.Open("BreakwaterLevel");
    stage.Wait(1);
    const Rotator& left = stage.Get<Rotator>("LeftFace");
    const FadingSwitch& gearHint = stage.Get<FadingSwitch>("GearHint");
    const Transform& teeth = stage.Get<Transform>("TopGear/Spokes");

    // A quick quarter: the face is still on its way when the finger is gone, and the top is held meanwhile.
    HandleGrip grip(stage, "LeftFace");
    ASSERT_TRUE(grip.IsHolding());
    grip.Turn(90, 0.2f);
    grip.Lift();
    int busyFrames = 0;
    float narrowestTeeth = 1;
    while (!left.get_IsIdle() && busyFrames < 600) {
        stage.Step();
        ++busyFrames;
        ASSERT_FALSE(stage.Get<Rotator>("TopFace").CanInteract());
        ASSERT_EQ(gearHint.Weight, 0) << "after " << busyFrames << " frames of the turn";
        narrowestTeeth = std::min(narrowestTeeth, teeth.LocalScale().x);
    }
    ASSERT_GT(busyFrames, 0);
    EXPECT_LT(narrowestTeeth, kDrawnIn);  // the gear shows that it is held
    stage.Wait(kLongerThanAFade);
    EXPECT_EQ(gearHint.Weight, 1);
    EXPECT_EQ(teeth.LocalScale().x, 1);

    // A half turn carries that stone on to the bottom and the other one only through the top's left edge.
    ASSERT_TRUE(TurnHandle(stage, "LeftFace", 180));
    stage.Wait(kLongerThanAFade);
    EXPECT_FALSE(stage.Get<IdleHint>("Hints").IsArmed);
    EXPECT_EQ(gearHint.Weight, 0);
}

// Each face follows a brisk finger only so fast: a quarter must stay a quarter, and a half a half.
TEST(BreakwaterLevel, ABriskTurnOfAnyFaceEndsWhereTheFingerLeftIt) {
    struct Case {
        const char* face;
        float degrees;
        float seconds;
    };
    for (const Case& turn : {Case{"LeftFace", 90, 0.2f}, Case{"LeftFace", -90, 0.35f}, Case{"RightFace", 90, 0.35f},
                             Case{"RightFace", 180, 0.42f}, Case{"BottomFace", -90, 0.35f}, Case{"BottomFace", -180, 0.4f}}) {
        SCOPED_TRACE(Format("{} by {} in {} s", turn.face, turn.degrees, turn.seconds));
        Stage stage;
        stage.Open("BreakwaterLevel");
        stage.Wait(0.5f);
        const Rotator& face = stage.Get<Rotator>(turn.face);
        HandleGrip grip(stage, turn.face);
        ASSERT_TRUE(grip.IsHolding());
        grip.Turn(turn.degrees, turn.seconds);
        grip.Lift();  // still moving, as a flick leaves it
        ASSERT_TRUE(stage.WaitUntil([&] { return face.get_IsIdle(); }));
        EXPECT_EQ(face.get_Angle(), turn.degrees);
    }
}

}  // namespace
}  // namespace test
