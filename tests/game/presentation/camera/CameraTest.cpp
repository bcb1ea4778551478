/*
 * Drives the camera with simulated fingers and focus calls, and reads the result back as
 * orthographic size, local pan or the screen position of a world point. The fixture loads a rig
 * with a focus point and a framing box, and its pinch helpers take distances in pixels about the
 * middle of the screen. Expected values are factors of the resting size or pixels converted to
 * world units, so the constants have to fit the rig and the screen.
 */
#include <gtest/gtest.h>

#include "engine/input/Camera.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/CameraFocusPoint.h"
#include "game/presentation/camera/CameraFramingBox.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace engine;
using test::Near;

constexpr Vector2 kMiddle{384, 512};
constexpr float kBaseSize = 12.3f;
// An orthographic size is half the view's height in world units, and half the screen's height is
// 512 pixels, so a unit is about 41.6 pixels. This holds at the resting size and at no other zoom.
constexpr float kPixelsPerUnit = 512 / kBaseSize;

class CameraRig : public testing::Test {
protected:
    // Braces that belong to the scene are doubled because the text goes through Format; those in
    // controllerFields are inserted as they are. The default box of 60 by 60 leaves room to pan a
    // view 24.6 units high.
    void Load(std::string_view controllerFields = "{}", Vector2 boxSize = {60, 60}) {
        stage.Load(Format(R"(
          - name: Rig
            prefab: LevelRig
            children: [{{name: CameraRig/MainCamera, components: {{CameraController: {}}}}}]
          - {{name: Focus, position: [4, 1, -3], components: {{CameraFocusPoint: {{MoveDuration: 1}}}}}})",
                          controllerFields));
        stage.Get<CameraFramingBox>("FramingBox").Size = boxSize;
        stage.Step();
    }
    CameraController& Controller() { return stage.Get<CameraController>("MainCamera"); }
    CameraFocusPoint& Focus() { return stage.Get<CameraFocusPoint>("Focus"); }
    float Size() { return stage.Get<Camera>("MainCamera").OrthographicSize; }
    Vector3 Pan() { return stage.Find("MainCamera").GetTransform().LocalPosition().WithZ(0); }
    bool IsCentredOn(const Vector3& point) { return Vector2::Distance(stage.ScreenPoint(point), kMiddle) < 0.1f; }

    /// Puts two fingers down 200 pixels apart, and spreads them to `distance`.
    void Pinch(float distance) {
        stage.Press(kMiddle - Vector2{100, 0}, 0);
        stage.Press(kMiddle + Vector2{100, 0}, 1);
        Spread(distance);
    }
    void Spread(float distance) {
        stage.Move(kMiddle - Vector2{distance / 2, 0}, 0);
        stage.Move(kMiddle + Vector2{distance / 2, 0}, 1);
    }
    void LetGo() {
        stage.Release(kMiddle, 0);
        stage.Release(kMiddle, 1);
        stage.Wait(0.3f);
    }

    test::Stage stage;
};

TEST_F(CameraRig, TheWorldFollowsTheFingerAndCoastsOn) {
    Load();
    ASSERT_TRUE(IsCentredOn({0, 0, 0}));
    const Vector2 end = kMiddle + Vector2{120, -60};
    stage.Drag(kMiddle, end);
    stage.Wait(1);
    EXPECT_LT(Vector2::Distance(stage.ScreenPoint({0, 0, 0}), end), 0.5f);

    // Going back by the same distance would alone return the pan to 0. The finger moves left,
    // which sends the camera right, so a rest beyond 0.5 comes from coasting.
    stage.Drag(end, kMiddle, 6, 0);
    stage.Wait(2);
    const Vector3 rest = Pan();
    EXPECT_GT(rest.x, 0.5f) << "flung on past the middle";
    stage.Wait(1);
    EXPECT_TRUE(Near(Pan(), rest));
}

TEST_F(CameraRig, RubberBandHoldsTheViewAndSpringsBack) {
    // Either way the view is held to the middle of the box on its height: it is out by the whole of the pull.
    for (const Vector2 box : {Vector2{0, 0}, Vector2{30, 10}}) {
        Load("{}", box);
        stage.Press(kMiddle);
        stage.Move(kMiddle + Vector2{0, 300});
        // The 300 pixels are a pull of about 7.21 units and the band's limit is 0.3 * 12.3 = 3.69,
        // so the view gives way by 7.21 / (7.21 / 3.69 + 1), about 2.44. However long the pull,
        // the result stays below 3.69. It is negative because the camera moves against the finger.
        const float pull = 300 / kPixelsPerUnit;
        EXPECT_TRUE(Near(Pan(), {0, -pull / (pull / (0.3f * kBaseSize) + 1), 0})) << box.x;

        stage.Wait(0.3f);
        stage.Release(kMiddle + Vector2{0, 300});
        stage.Wait(2);
        EXPECT_TRUE(Near(Pan(), {0, 0, 0})) << box.x;
    }
}

TEST_F(CameraRig, ZoomingOutDrawsThePannedViewToTheMiddle) {
    Load();
    stage.Drag(kMiddle, kMiddle - Vector2{kPixelsPerUnit * 2, 0});
    stage.Wait(1);
    ASSERT_TRUE(Near(Pan(), {2, 0, 0}, 0.05f));
    Controller().ZoomOut();
    stage.Wait(1.5f);
    EXPECT_NEAR(Size(), kBaseSize * 1.05f, 1e-3f);
    EXPECT_TRUE(Near(Pan(), {0, 0, 0}));
}

TEST_F(CameraRig, LockedAxisMovesOnlyUnderTwoFingers) {
    Load("{TabletPanX: false}");
    stage.Drag(kMiddle, kMiddle + Vector2{kPixelsPerUnit * 2, kPixelsPerUnit});
    EXPECT_TRUE(Near(Pan(), {0, -1, 0}));

    Pinch(200);
    // The fingers move one after the other, by one unit each. The gap is back at 200 pixels after
    // the second move, so the zoom is unchanged and what remains is a pan of -1 on the axis that
    // one finger could not move.
    stage.Move(kMiddle + Vector2{kPixelsPerUnit + 100, 0}, 1);
    stage.Move(kMiddle + Vector2{kPixelsPerUnit - 100, 0}, 0);
    EXPECT_TRUE(Near(Pan(), {-1, -1, 0}));
}

TEST_F(CameraRig, PinchZoomsWithinItsLimitsAndReturnsToRest) {
    Load();
    // The size goes with the inverse of the spread: 200 / 250 is 0.8. Closing to 100 would give 2
    // and is held at 1.05; opening to 700 would give 0.29 and is held at 0.5.
    Pinch(250);
    EXPECT_NEAR(Size(), kBaseSize * 0.8f, 1e-3f);
    EXPECT_TRUE(Controller().get_IsZoomedIn());
    Spread(100);
    EXPECT_NEAR(Size(), kBaseSize * 1.05f, 1e-3f);
    EXPECT_FALSE(Controller().get_IsZoomedIn());
    Spread(700);
    EXPECT_NEAR(Size(), kBaseSize * 0.5f, 1e-3f);

    // Finger 0 is already at this point, so the distance is 0 and offers no usable ratio; the size
    // must stay at its last value.
    stage.Move(kMiddle - Vector2{350, 0}, 1);
    EXPECT_NEAR(Size(), kBaseSize * 0.5f, 1e-3f) << "both fingers on one point";
    LetGo();
    EXPECT_EQ(Size(), kBaseSize);
}

TEST_F(CameraRig, FreeZoomGoesCloserAndStays) {
    Load();
    Controller().set_FreeZoom(true);
    // The spread asks for 0.29 again, but the limit is now 0.35 instead of 0.5, and letting go no
    // longer returns the view to rest.
    Pinch(700);
    LetGo();
    EXPECT_NEAR(Size(), kBaseSize * 0.35f, 1e-3f);

    Controller().set_FreeZoom(false);
    stage.Wait(0.3f);
    EXPECT_EQ(Size(), kBaseSize);
}

TEST_F(CameraRig, DoubleTapZoomsIn) {
    Load("{DoubleTapZoom: true, SingleTapOnly: false}");
    stage.Tap(kMiddle);
    stage.Tap(kMiddle);
    stage.Wait(1);
    EXPECT_FLOAT_EQ(Size(), kBaseSize / 2);
    EXPECT_TRUE(IsCentredOn({0, 0, 0}));
}

TEST_F(CameraRig, FocusCancelsTouchesMovesTheBoxAndGivesTheViewBack) {
    Load("{}", {0, 0});
    stage.Press(kMiddle);
    Routine focus = Focus().Focus();
    int frames = 0;
    // The test advances the routine itself, once a frame, so the count measures its length: a
    // MoveDuration of 1 second comes to about 60 frames. The finger is not released, so an empty
    // touch list is the focus call's doing.
    for (; focus.Advance(); ++frames) stage.Step();
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_TRUE(stage.Get<TouchInputManager>("MainCamera").Touches.empty());

    stage.Wait(1);
    // A box without extent holds the view to its centre. The view is still on the focus point a
    // second later, so the box must have moved there too.
    EXPECT_TRUE(IsCentredOn({4, 1, -3}));
    EXPECT_EQ(Controller().get_ZoomLevel(), CameraZoomMode::Interactive);
    EXPECT_FALSE(Focus().Focus().Advance()) << "it is there already";
}

TEST_F(CameraRig, FocusEndsAtTheZoomOfItsMode) {
    Load();
    const struct {
        CameraZoomMode mode;
        Routine (CameraFocusPoint::*move)();
        float size;
    } cases[] = {
        {CameraZoomMode::Standard, &CameraFocusPoint::Focus, 1.05f},
        {CameraZoomMode::Standard, &CameraFocusPoint::FocusZoomedIn, 0.5f},
        {CameraZoomMode::Standard, &CameraFocusPoint::FocusAtRest, 1},
        {CameraZoomMode::Wide, &CameraFocusPoint::Focus, 1.25f},
        {CameraZoomMode::Wide, &CameraFocusPoint::FocusZoomedIn, 1},
    };
    // The cases share one scene, so from the second on the camera is already at the point and the
    // zoom alone has to change.
    for (const auto& [mode, move, size] : cases) {
        Focus().FocusZoomLevel = mode;
        Focus().StartCoroutine((Focus().*move)());
        stage.Wait(1.2f);
        stage.Drag(kMiddle, kMiddle + Vector2{100, 0});
        EXPECT_NEAR(Size(), kBaseSize * size, 1e-3f) << EnumName(mode);
        EXPECT_TRUE(IsCentredOn({4, 1, -3})) << "these modes take no touches";
    }
}

TEST_F(CameraRig, ALevelIsFramedByTheRigsPositionAndTheCamerasSize) {
    stage.Load(R"(
      - name: Rig
        prefab: LevelRig
        position: [3, 5, 1]
        children: [{name: CameraRig/MainCamera, components: {Camera: {OrthographicSize: 7}, OrthoSizeFitter: {enabled: false}}}])");
    // With OrthoSizeFitter disabled the camera keeps the 7 given in the scene.
    stage.Wait(1);
    EXPECT_TRUE(IsCentredOn({3, 5, 1}));
    EXPECT_EQ(Size(), 7);
}

}  // namespace
}  // namespace game
