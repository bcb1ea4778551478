#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class ActionListComponent;
class CameraController;
class LayoutElement;
class ScreenshotService;

/// What photo mode does when the camera leaves its interactive zoom mode.
enum class PhotoExitRoute { Default = 0, Alternate = 1, Zoom = 2 };
enum class PhotoFormat { FullScreen = 0, Square = 1 };

/// Photo mode: its state, its format bands and zoom hint, and the actions that its buttons run.
class PhotoModeController : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PhotoModeController>& type);

    bool Active = true;  ///< the per-frame update runs
    bool IsOpen = false;
    engine::Ref<CameraController> CameraControl;
    /// They cover the screen outside the square. Their clips "ToSquare" and "ToFullScreen" drive `SlideFactor`.
    engine::Ref<LayoutElement> FirstBand;
    engine::Ref<LayoutElement> SecondBand;
    int BandHeight = 0;  ///< layout units
    PhotoExitRoute ExitRoute = PhotoExitRoute::Default;
    engine::Ref<ActionListComponent> DefaultExitActions;  ///< without it there is no exit by any route
    engine::Ref<ActionListComponent> ZoomExitActions;
    engine::Ref<ActionListComponent> AlternateExitActions;
    engine::Ref<engine::GameObject> ZoomHint;   ///< has a layout element and the clips "ShowHint" and "HideHint"
    engine::Ref<engine::Component> FormatIcon;  ///< its object has the clips "SquareIcon" and "FullScreenIcon"
    engine::Ref<LayoutElement> FullScreenOnlyElement;
    engine::Ref<ActionListComponent> FullScreenActions;
    engine::Ref<ScreenshotService> Screenshot;
    PhotoFormat Format = PhotoFormat::FullScreen;
    float HintTimer = 0;     ///< seconds that the hint still stays
    float HintHoldTime = 1;  ///< seconds
    engine::Ref<LayoutElement> UiRoot;

    void Start() override;
    void Update() override;

    bool get_Active() const { return Active; }
    bool get_IsOpen() const { return IsOpen; }
    PhotoFormat get_Format() const { return Format; }

    void Open();
    /// Gives the touches back to tap-to-walk. It leaves the time scale and the camera's lock alone: run
    /// `EnterFreeZoom` first.
    void Close();
    /// No walking and no camera touches.
    void LockView();
    /// Time runs, and every touch frames the view.
    void EnterFreeZoom();
    void UseDefaultExit();
    void UseAlternateExit() { ExitRoute = PhotoExitRoute::Alternate; }
    void UseZoomExit();
    void PauseTime();
    /// Stops time; the photo is written at the end of the frame in which the screenshot service next updates.
    void Capture();
    void ShareCapturedPhoto();
    void SaveCapturedPhoto();
    void ToggleFormat();
    void PlayFormatIconClip();
    void RefreshFormatControls();

private:
    void UpdateBand(LayoutElement& band) const;
    void UpdateZoomHint();
    void Exit();
};

}  // namespace game
