/*
 * Plays a tiny level by touch and checks that the menu and photo mode give it back in working
 * order. Most tests open one of them, leave it in some way and call ExpectPlayable(), which looks
 * at time, camera and controls and has a tap walk the player. Others follow a picture from the
 * shutter to the file and compare its size and pixels. The waits matter, since a check made too
 * soon would catch a fade, a zoom or a walk halfway.
 */
#include <gtest/gtest.h>

#include "engine/core/storage/Files.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/input/Camera.h"
#include "game/flow/storage/SettingsFlags.h"
#include "game/frontend/layout/LayoutElement.h"
#include "game/frontend/photo/PhotoModeController.h"
#include "game/frontend/photo/ScreenshotService.h"
#include "game/frontend/widgets/UISprite.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/CameraFocusPoint.h"
#include "host/gl/Offscreen.h"
#include "system/ModalPanel.h"
#include "tests/support/Menus.h"
#include "tests/support/Near.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

// Quay has no position of its own and lies at the origin, with Pier one unit to the right. The
// indent and the final line break let a test append further objects as text.
constexpr const char* kLevel = R"(
  - {name: Rig, prefab: LevelRig}
  - {name: Player, prefab: Player}
  - {name: Quay, prefab: Tile}
  - {name: Pier, prefab: Tile, position: [1, 0, 0]}
)";

/// Time runs, the camera is at rest and takes touches, and a tap moves the player to `tile`.
void ExpectPlayable(Stage& stage, std::string_view tile = "Pier") {
    // Callers come here right after their last tap, so whatever is closing gets a second to
    // finish.
    stage.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    const CameraController& camera = stage.Get<CameraController>("MainCamera");
    EXPECT_TRUE(camera.Enabled);
    EXPECT_NEAR(camera.get_ZoomFactor(), 1, 1e-3);
    EXPECT_EQ(stage.Get<LayoutElement>("MenuButton").get_EffectiveAlpha(), 1);
    // The player must not stand on `tile` already, or the walk proves nothing. A second check in
    // the same test therefore names Quay once the first has led to Pier.
    stage.TapOn(tile);
    stage.Wait(2);
    EXPECT_TRUE(Near(stage.PositionOf("Player"), stage.PositionOf(tile), 0.05f));
}

void OpenPhotoMode(Stage& stage) {
    TapButton(stage, "MenuButton");
    TapButton(stage, "PhotoButton");
    stage.Wait(0.5f);
}

/// Spreads two fingers to twice their distance.
void Pinch(Stage& stage) {
    // The fingers go from 100 apart to 200, around the same middle at x = 350, so the gesture
    // zooms to factor 2 without dragging.
    stage.Press({300, 400}, 0);
    stage.Press({400, 400}, 1);
    stage.Move({250, 400}, 0);
    stage.Move({450, 400}, 1);
    stage.Wait(0.4f);
    stage.Release({250, 400}, 0);
    stage.Release({450, 400}, 1);
    stage.Wait(0.4f);
}

// `number` counts the photos saved on this stage from 1, so the first is read from
// album/Photo-0001.png.
Image TakeAndSave(Stage& stage, int number) {
    TapButton(stage, "ShutterButton");
    TapButton(stage, "SaveButton");
    TapPanelButton(stage, "OK");
    return Image::Decode(stage.Data().Read(Format("album/Photo-{:04}.png", number)));
}

TEST(LevelUI, OnlyTheOpenMenuKeepsTapsFromTheLevel) {
    Stage stage(kLevel);
    stage.Step();
    ExpectPlayable(stage);  // beneath the title card

    TapButton(stage, "MenuButton");
    stage.Wait(0.5f);
    stage.TapOn("Quay");  // on the scrim, which closes the menu
    stage.Wait(2);
    // Had the tap reached the level, the player would have walked to Quay, at x = 0.
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {1, 0, 0}, 0.05f));
    ExpectPlayable(stage, "Quay");
}

TEST(LevelUI, MusicStaysOffAfterARestart) {
    Stage stage(kLevel);
    TapButton(stage, "MenuButton");
    TapButton(stage, "MusicToggle");
    EXPECT_EQ(stage.Get<UISprite>("MusicToggle/PlateFace").FrameName, "MusicOff");

    stage.Restart();
    stage.Load(kLevel);
    TapButton(stage, "MenuButton");
    // The flag has to outlast the restart and the toggle has to show it. Sound was not touched and
    // stays on, so the two settings are kept apart.
    EXPECT_TRUE(SettingsFlags::MusicMuted());
    EXPECT_EQ(stage.Get<UISprite>("MusicToggle/PlateFace").FrameName, "MusicOff");
    EXPECT_EQ(stage.Get<UISprite>("SoundToggle/PlateFace").FrameName, "SoundOn");

    TapButton(stage, "MusicToggle");
    TapButton(stage, "SoundToggle");
    EXPECT_FALSE(SettingsFlags::MusicMuted());
    EXPECT_TRUE(SettingsFlags::SoundMuted());
    EXPECT_EQ(stage.Get<UISprite>("SoundToggle/PlateFace").FrameName, "SoundOff");
}

TEST(PhotoMode, SavesWhatWasFramedInBothFormatsWithoutTheControls) {
    Stage stage(kLevel, {.screenWidth = 640, .screenHeight = 1136});
    host::EnableOffscreenDrawing();
    OpenPhotoMode(stage);
    Pinch(stage);
    EXPECT_NEAR(stage.Get<CameraController>("MainCamera").get_ZoomFactor(), 2, 0.01);
    // Both points are taken while the camera is zoomed, because closing photo mode brings the zoom
    // back to 1.
    const Vector2 quay = stage.ScreenPointOf("Pier");
    const Vector2 shutter = UIPointOf(stage, "ShutterButton");

    const Image whole = TakeAndSave(stage, 1);
    // Ends the test on a wrong size, as the pixel reads below use points of a 640 x 1136 screen.
    ASSERT_EQ(std::pair(whole.width, whole.height), std::pair(640, 1136));
    // A bright pixel at the pier shows that the level is in the picture as framed, a dark one at
    // the shutter button that the controls are not.
    EXPECT_GT(whole.At(Mathf::ToInt(quay.x), Mathf::ToInt(quay.y)).r, 0.7f);
    EXPECT_LT(whole.At(Mathf::ToInt(shutter.x), Mathf::ToInt(shutter.y)).r, 0.3f);
    ExpectPlayable(stage);

    OpenPhotoMode(stage);
    TapButton(stage, "FormatButton");
    // A second switch would bring the full format back, so the square picture below shows that
    // this tap did nothing.
    TapButton(stage, "FormatButton");  // ignored while the bands move
    stage.Wait(1);
    EXPECT_EQ(stage.Get<LayoutElement>("TopBand").get_Bottom(), 320);
    EXPECT_EQ(stage.Get<LayoutElement>("BottomBand").get_Top(), -320);
    const Image square = TakeAndSave(stage, 2);
    EXPECT_EQ(std::pair(square.width, square.height), std::pair(640, 640));
    // The bands leave 640 units between 320 and -320, and (1136 - 640) / 2 = 248 lie below the
    // square.
    EXPECT_EQ(stage.Get<ScreenshotService>("Screenshot").CaptureArea, (Rect{0, 248, 640, 640}));
    ExpectPlayable(stage, "Quay");
}

TEST(PhotoMode, TheSquareOfALandscapeScreenIsThatOfItsHeight) {
    Stage stage(kLevel, {.screenWidth = 1024, .screenHeight = 768});
    OpenPhotoMode(stage);
    TapButton(stage, "FormatButton");
    TapButton(stage, "ShutterButton");
    // The side is the height, 768, and (1024 - 768) / 2 = 128 is left out at either side.
    EXPECT_EQ(stage.Get<ScreenshotService>("Screenshot").CaptureArea, (Rect{128, 0, 768, 768}));
}

TEST(PhotoMode, EveryWayOutLeavesTheLevelPlayable) {
    const std::pair<const char*, std::function<void(Stage&)>> ways[] = {
        {"closed while framing", [](Stage& stage) { TapButton(stage, "FramingCloseButton"); }},
        {"taken again",
         [](Stage& stage) {
             for (const char* button : {"ShutterButton", "RetakeButton", "FramingCloseButton"})
                 TapButton(stage, button);
         }},
        {"shared",
         [](Stage& stage) {
             for (const char* button : {"ShutterButton", "ShareButton"}) TapButton(stage, button);
             TapPanelButton(stage, "Mail");
             EXPECT_EQ(stage.Data().Read("outbox/Mail-0001/link.txt"), "https://sightline.example/");
             EXPECT_NE(stage.Data().Read("outbox/Mail-0001/message.txt").find("Sightline"), std::string::npos);
         }},
        {"sheet cancelled",
         [](Stage& stage) {
             for (const char* button : {"ShutterButton", "ShareButton"}) TapButton(stage, button);
             stage.Wait(1);
             // Time stands still while the sheet is up, and ExpectPlayable() wants it running
             // again after the cancel.
             EXPECT_EQ(Time::Scale(), 0);
             TapPanelButton(stage, "Cancel");
         }},
        {"camera taken by the level while the sheet is up",
         [](Stage& stage) {
             for (const char* button : {"ShutterButton", "ShareButton"}) TapButton(stage, button);
             stage.Get<CameraController>("MainCamera").SetZoomLevel(CameraZoomMode::Locked);
             stage.Wait(1);
             TapPanelButton(stage, "Message");
         }},
        {"camera taken by the level",
         [](Stage& stage) {
             // No button closes photo mode here. The loop still expects it closed, so the level's
             // claim on the camera has to end it.
             TapButton(stage, "ShutterButton");
             stage.Get<CameraController>("MainCamera").SetZoomLevel(CameraZoomMode::Locked);
         }},
    };
    // A new stage for each way keeps one from affecting the next. The camera is zoomed to 2 before
    // leaving, so ExpectPlayable() also shows that the zoom was undone.
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        Stage stage(kLevel);
        OpenPhotoMode(stage);
        Pinch(stage);
        leave(stage);
        ExpectPlayable(stage);
        EXPECT_FALSE(stage.Get<PhotoModeController>("PhotoMode").get_IsOpen());
    }
}

TEST(PhotoMode, ACameraMoveThatTheLevelBeginsIsNotCutShort) {
    Stage stage(std::string(kLevel) + "  - {name: Lookout, position: [4, 1, -3], components: {CameraFocusPoint: {}}}");
    OpenPhotoMode(stage);
    Pinch(stage);
    CameraFocusPoint& lookout = stage.Get<CameraFocusPoint>("Lookout");
    // Starts the level's own camera move while photo mode holds the zoomed camera. Closing photo
    // mode must not end that move by resetting the camera.
    lookout.StartCoroutine(lookout.Focus());
    stage.Wait(1);
    EXPECT_TRUE(stage.Get<CameraController>("MainCamera").get_IsTransitioning()) << "the move takes its two seconds";
    stage.Wait(2);
    EXPECT_FALSE(stage.Get<PhotoModeController>("PhotoMode").get_IsOpen());
    EXPECT_LT(Vector2::Distance(stage.ScreenPointOf("Lookout"), {384, 512}), 0.5f);
    EXPECT_NEAR(stage.Get<CameraController>("MainCamera").get_ZoomFactor(), 1, 1e-3);
}

TEST(PhotoMode, AFailedWriteIsLoggedOnceAndTheEarlierPhotoIsNotPassedOff) {
    Stage stage(kLevel);
    OpenPhotoMode(stage);
    TapButton(stage, "ShutterButton");
    TapButton(stage, "RetakeButton");
    // The first photo has been taken without trouble; the fault hits the second as its file is
    // created.
    Slot<Files::WriteFault>().step = Files::WriteStep::Create;
    TapButton(stage, "ShutterButton");
    stage.Wait(1);
    // Lifted before the save, so the fault cannot be what keeps the album from appearing. The
    // earlier photo must not be saved in place of the failed one.
    Slot<Files::WriteFault>().step.reset();
    EXPECT_EQ(stage.TakeErrors().size(), 1U);

    TapButton(stage, "SaveButton");
    TapPanelButton(stage, "OK");
    EXPECT_FALSE(Files::Exists(stage.Data().Path() + "/album"));
    ExpectPlayable(stage);
}

TEST(PhotoMode, APinchOffersItForAWhile) {
    Stage stage(kLevel);
    stage.Step();
    Pinch(stage);
    // Pinch() returns 0.4 seconds after the fingers lift, while the hint is still in full; three
    // more seconds outlast it.
    EXPECT_EQ(stage.Get<LayoutElement>("ZoomHintButton").Alpha, 1);
    stage.Wait(3);
    EXPECT_EQ(stage.Get<LayoutElement>("ZoomHintButton").Alpha, 0);

    Pinch(stage);
    TapButton(stage, "ZoomHintButton");
    EXPECT_TRUE(stage.Get<PhotoModeController>("PhotoMode").get_IsOpen());
}

TEST(ScreenshotService, RendersItsCameraOffScreenAtItsOwnSize) {
    Stage stage(kLevel);
    host::EnableOffscreenDrawing();
    stage.Step();
    ScreenshotService& service = stage.Get<ScreenshotService>("Screenshot");
    service.Width = service.Height = 256;
    service.StartCoroutine(service.RenderCameras());
    stage.Step();

    const Image photo = Image::Decode(*Files::Read(ScreenshotService::GetPhotoPath()));
    ASSERT_EQ(photo.height, 256);
    EXPECT_GT(photo.At(135, 132).r, 0.7f);  // the pier
    // The camera must draw to the screen again, or the level would go on being rendered into the
    // photo's texture.
    EXPECT_FALSE(Camera::Main()->TargetTexture);
}

}  // namespace
