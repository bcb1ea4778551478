#include <gtest/gtest.h>

#include "engine/Scripting.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "tests/support/Handles.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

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
