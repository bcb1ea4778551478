/*
 * Frames and takes photos: two bands slide in to leave a square, a zoom hint fades in and out, and
 * a capture goes to the screenshot service. Update settles the bands, then leaves the mode if the
 * camera is not at its interactive zoom level, then drives the hint. Format is shared by the
 * bands, the capture area and the icon, while ExitRoute, chosen beforehand, decides which action
 * list runs on leaving. Capture only files a request, so sharing or saving belongs after the
 * service has written the file.
 */
#include "game/frontend/photo/PhotoModeController.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/frontend/layout/LayoutElement.h"
#include "game/frontend/photo/ScreenshotService.h"
#include "game/frontend/photo/ShareManager.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/presentation/camera/CameraController.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kToSquareClip = "ToSquare";
constexpr const char* kToFullScreenClip = "ToFullScreen";
constexpr const char* kShowHintClip = "ShowHint";
constexpr const char* kHideHintClip = "HideHint";
constexpr const char* kSquareIconClip = "SquareIcon";
constexpr const char* kFullScreenIconClip = "FullScreenIcon";

constexpr float kHiddenHintAlpha = 0.03f;

// Looked up on every call rather than kept, so it follows whatever player object the level
// controller currently names; that object must have the component.
TapToWalk& PlayerTaps() { return *LevelController::get_PlayerObject()->GetComponent<TapToWalk>(); }

Animation& AnimationOf(const Component& component) { return *component.GetComponent<Animation>(); }

/// After a failed capture it is no path at all, so that an earlier photo is not taken for the new one.
std::string LatestPhotoPath(const ScreenshotService& service) {
    return service.CaptureFailed ? std::string() : ScreenshotService::GetPhotoPath();
}

}  // namespace

void PhotoModeController::Describe(TypeBuilder<PhotoModeController>& type) {
    type.Base<Behaviour>();
    type.Field("Active", &PhotoModeController::Active);
    type.State("IsOpen", &PhotoModeController::IsOpen);
    type.State("CameraControl", &PhotoModeController::CameraControl);
    type.Field("FirstBand", &PhotoModeController::FirstBand);
    type.Field("SecondBand", &PhotoModeController::SecondBand);
    type.State("BandHeight", &PhotoModeController::BandHeight);
    type.Field("ExitRoute", &PhotoModeController::ExitRoute);
    type.Field("DefaultExitActions", &PhotoModeController::DefaultExitActions);
    type.Field("ZoomExitActions", &PhotoModeController::ZoomExitActions);
    type.Field("AlternateExitActions", &PhotoModeController::AlternateExitActions);
    type.Field("ZoomHint", &PhotoModeController::ZoomHint);
    type.Field("FormatIcon", &PhotoModeController::FormatIcon);
    type.Field("FullScreenOnlyElement", &PhotoModeController::FullScreenOnlyElement);
    type.Field("FullScreenActions", &PhotoModeController::FullScreenActions);
    type.State("Screenshot", &PhotoModeController::Screenshot);
    type.Field("Format", &PhotoModeController::Format);
    type.State("HintTimer", &PhotoModeController::HintTimer);
    type.Field("HintHoldTime", &PhotoModeController::HintHoldTime);
    type.Field("UiRoot", &PhotoModeController::UiRoot);
    type.Method("Open", &PhotoModeController::Open);
    type.Method("Close", &PhotoModeController::Close);
    type.Method("LockView", &PhotoModeController::LockView);
    type.Method("EnterFreeZoom", &PhotoModeController::EnterFreeZoom);
    type.Method("UseDefaultExit", &PhotoModeController::UseDefaultExit);
    type.Method("UseAlternateExit", &PhotoModeController::UseAlternateExit);
    type.Method("UseZoomExit", &PhotoModeController::UseZoomExit);
    type.Method("PauseTime", &PhotoModeController::PauseTime);
    type.Method("Capture", &PhotoModeController::Capture);
    type.Method("ShareCapturedPhoto", &PhotoModeController::ShareCapturedPhoto);
    type.Method("SaveCapturedPhoto", &PhotoModeController::SaveCapturedPhoto);
    type.Method("ToggleFormat", &PhotoModeController::ToggleFormat);
    type.Method("PlayFormatIconClip", &PhotoModeController::PlayFormatIconClip);
    type.Method("RefreshFormatControls", &PhotoModeController::RefreshFormatControls);
}

void PhotoModeController::Start() {
    CameraControl = Camera::Main()->GetComponent<CameraController>();
    // Half of the height left over by a square as wide as the screen: a root of 768 by 1024 gives
    // 256 / 2 = 128. A root wider than it is high gives a negative number, which UpdateBand raises
    // to 0.
    BandHeight = Mathf::FloorToInt(UiRoot->Height - UiRoot->Width) / 2;
    Log::Info(engine::Format("The photo's bands are {} high", BandHeight), this);
    FirstBand->Height = SecondBand->Height = 0;
    Screenshot = Scene::Find(ScreenshotService::kObjectName)->GetComponent<ScreenshotService>();
}

void PhotoModeController::Update() {
    // Close leaves Active set, so the bands and the hint go on being updated after the mode has
    // closed; only the exit test also asks for IsOpen.
    if (!Active) return;
    UpdateBand(*FirstBand);
    UpdateBand(*SecondBand);
    if (CameraControl->get_ZoomLevel() != CameraZoomMode::Interactive && IsOpen) Exit();
    UpdateZoomHint();
}

void PhotoModeController::UpdateBand(LayoutElement& band) const {
    // This test comes first because ToggleFormat changes Format as the clip starts: during the
    // slide back to full screen, the next branch would already flatten the band. At a SlideFactor
    // of 0.25 and a BandHeight of 128 the band is 32 high.
    if (AnimationOf(band).IsPlaying()) {
        // A landscape screen has no room above and below its square.
        band.Height = Mathf::Round(band.SlideFactor * static_cast<float>(Mathf::Max(BandHeight, 0)));
    } else if (Format == PhotoFormat::FullScreen) {
        band.Height = band.SlideFactor = band.Alpha = 0;
        // Only a band that is out of place is moved, and its x is kept.
        Transform& transform = band.GetTransform();
        const Vector3 parked{transform.LocalPosition().x, 0, 0};
        if (transform.LocalPosition() != parked) transform.SetLocalPosition(parked);
    } else if (Format == PhotoFormat::Square) {
        band.SlideFactor = 1;
    }
}

void PhotoModeController::UpdateZoomHint() {
    const LayoutElement& hint = *ZoomHint->GetComponent<LayoutElement>();
    const bool zoomedIn = CameraControl->get_IsZoomedIn();
    // The hint is started only when it is practically invisible and at rest, so a running fade is
    // not restarted. The timer counts down only at an alpha of exactly 1, so the fade-in does not
    // use up HintHoldTime. Once the time is up, the hint still stays for as long as the camera is
    // zoomed in.
    if (hint.Alpha < kHiddenHintAlpha && zoomedIn && !AnimationOf(hint).IsPlaying()) {
        Log::Info("Showing the zoom hint", this);
        AnimationOf(hint).Play(kShowHintClip);
        HintTimer = HintHoldTime;
    } else if (hint.Alpha == 1) {
        HintTimer -= Time::Delta();
        if (HintTimer <= 0 && !zoomedIn) AnimationOf(hint).Play(kHideHintClip);
    }
}

void PhotoModeController::Exit() {
    if (!DefaultExitActions) return;
    Log::Info(engine::Format("Leaving photo mode by the route {}", ExitRoute), this);
    if (ExitRoute == PhotoExitRoute::Zoom) {
        StartCoroutine(ZoomExitActions->RunRoutine());
        // Clearing IsOpen keeps Update from leaving again in the next frame. Unlike Close, this
        // route does not enable tap-to-walk.
        IsOpen = false;
        CameraControl->set_FreeZoom(false);
        return;
    }
    StartCoroutine((ExitRoute == PhotoExitRoute::Alternate ? AlternateExitActions : DefaultExitActions)->RunRoutine());
    Close();
}

void PhotoModeController::Open() {
    Log::Info("Photo mode: open", this);
    // Set before the early return, so opening an already open mode still switches the updates on
    // but keeps the current format. ExitRoute is not reset here and carries over.
    Active = true;
    if (IsOpen) return;
    Format = PhotoFormat::FullScreen;
    IsOpen = true;
    FirstBand->Alpha = SecondBand->Alpha = 0;
}

void PhotoModeController::Close() {
    Log::Info("Photo mode: close", this);
    if (!IsOpen) return;
    IsOpen = false;
    PlayerTaps().Enable();
    CameraControl->set_FreeZoom(false);
}

void PhotoModeController::LockView() {
    Log::Info("Photo mode: lock the view", this);
    PlayerTaps().Disable();
    CameraControl->Disable();
}

void PhotoModeController::EnterFreeZoom() {
    Log::Info("Photo mode: free zoom", this);
    PlayerTaps().Disable();
    CameraControl->set_FreeZoom(true);
    CameraControl->Enable();
    Time::SetScale(1);
}

void PhotoModeController::UseDefaultExit() {
    Log::Info("Photo mode: default exit", this);
    ExitRoute = PhotoExitRoute::Default;
}

void PhotoModeController::UseZoomExit() {
    ExitRoute = PhotoExitRoute::Zoom;
    // Update leaves once the level is not interactive, so the interactive level is requested here
    // and the exit waits for the camera to move on from it.
    CameraControl->SetZoomLevel(CameraZoomMode::Interactive);
}

void PhotoModeController::PauseTime() { Time::SetScale(0); }

void PhotoModeController::Capture() {
    Log::Info("Photo mode: capture", this);
    Time::SetScale(0);
    Rect area{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (Format == PhotoFormat::Square) {
        // The square is centred and as wide as the shorter side: a screen of 1536 by 2048 gives a
        // side of 1536, at x 768 - 768 = 0 and y 1024 - 768 = 256.
        const float side = Mathf::Min(area.width, area.height);
        area = {area.width * 0.5f - side * 0.5f, area.height * 0.5f - side * 0.5f, side, side};
    }
    Log::Info(engine::Format("Capturing {} from {}", area.Size(), area.Min()), this);
    Screenshot->CaptureRect(area);
}

void PhotoModeController::ShareCapturedPhoto() {
    Log::Info("Photo mode: share", this);
    // CaptureFailed speaks of the last finished capture, so this must not run until the requested
    // one has been written.
    ShareManager::get_Instance()->Share(LatestPhotoPath(*Screenshot));
}

void PhotoModeController::SaveCapturedPhoto() {
    Log::Info("Photo mode: save", this);
    ShareManager::get_Instance()->SaveToGallery(LatestPhotoPath(*Screenshot));
}

void PhotoModeController::ToggleFormat() {
    Log::Info("Photo mode: toggle the format", this);
    Animation& first = AnimationOf(*FirstBand);
    Animation& second = AnimationOf(*SecondBand);
    // A toggle during a slide is dropped, which keeps both bands on the same clip and in step with
    // Format.
    if (first.IsPlaying() || second.IsPlaying()) return;

    Format = Format == PhotoFormat::FullScreen ? PhotoFormat::Square : PhotoFormat::FullScreen;
    const char* clip = Format == PhotoFormat::Square ? kToSquareClip : kToFullScreenClip;
    first.Play(clip);
    second.Play(clip);
}

void PhotoModeController::PlayFormatIconClip() {
    AnimationOf(*FormatIcon).Play(Format == PhotoFormat::Square ? kSquareIconClip : kFullScreenIconClip);
}

void PhotoModeController::RefreshFormatControls() {
    if (Format == PhotoFormat::Square) {
        FullScreenOnlyElement->Alpha = 0;
    } else if (FullScreenActions) {
        Log::Info("Photo mode: show the full-screen controls", this);
        FullScreenOnlyElement->Alpha = 1;
        StartCoroutine(FullScreenActions->RunRoutine());
    }
}

}  // namespace game
