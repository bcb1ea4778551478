#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/flow/support/CurveTimer.h"
#include "game/mechanisms/rotation/DragVelocityTracker.h"
#include "game/mechanisms/touch/TouchTarget.h"
#include "game/presentation/camera/CameraZoom.h"

namespace engine {
class Camera;
}

namespace game {

class CameraFramingBox;
class SceneAnchor;

/// Moves the main camera: one finger pans, two pinch, and a released view coasts and springs back into the framing
/// box. Timed transitions change zoom and position together, and take the view out of the player's hands meanwhile.
class CameraController : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<CameraController>& type);

    CameraController();

    float BoundsSoftness = 0.3f;  ///< how far the view can be pulled out of the box, in orthographic sizes
    bool DoubleTapZoom = false;   ///< also needs `SingleTapOnly` cleared
    bool TabletPanX = true;
    bool TabletPanY = true;
    bool PhonePanX = true;
    bool PhonePanY = true;
    bool TwoFingerGestures = true;
    engine::Ref<CameraFramingBox> FramingBox;
    engine::Ref<SceneAnchor> TransitionCurve;

    std::vector<std::shared_ptr<const TouchRecord>> Touches;  ///< at most two, oldest first
    engine::Vector2 GestureCentroid;
    engine::Vector3 GestureAnchor;  ///< the world point that stays under the fingers
    float PinchStartDistance = 0;
    float PinchStartSize = 0;
    float BaseSize = 0;  ///< the orthographic size at start, which is zoom factor 1
    float MinSize = 0;
    float MaxSize = 0;
    float FreeMinSize = 0;
    bool PanX = true;
    bool PanY = true;
    bool ZoomActive = true;          ///< the view is the player's: interactive, with no transition
    bool FreeZoom = false;           ///< for photographs: a wider range, and the zoom stays where the pinch left it
    CurveTimer Transition;           ///< of the zoom factor
    engine::Vector3 TransitionFrom;  ///< local positions
    engine::Vector3 TransitionTo;
    float CurrentSize = 0;
    DragVelocityTracker VelocityTracker;
    CameraZoomMode ZoomLevel = CameraZoomMode::Interactive;
    std::map<CameraZoomMode, CameraZoomLevel> ZoomLevels;
    bool IsZoomedIn = false;  ///< a pinch holds the view closer than at rest

    CameraZoomMode get_ZoomLevel() const { return ZoomLevel; }
    /// Nothing moves until the next update.
    void SetZoomLevel(CameraZoomMode mode);
    bool get_FreeZoom() const { return FreeZoom; }
    void set_FreeZoom(bool freeZoom);
    bool get_IsZoomedIn() const { return IsZoomedIn; }
    /// Above 1 when closer than at rest.
    float get_ZoomFactor() const;
    bool get_IsTransitioning() const { return Transition.get_IsRunning(); }

    /// These take the camera itself to a world point, and to the mode's zoom-out limit, rest or zoom-in limit.
    void MoveTo(engine::Vector3 point, float duration);
    void MoveToRest(engine::Vector3 point, float duration);
    void MoveToZoomedIn(engine::Vector3 point, float duration);
    void ResetZoom();
    void ZoomInAt(float duration);
    /// Also draws the view towards the middle of the box.
    void ZoomOutAt(float duration);
    void ZoomOut() { ZoomOutAt(1); }
    /// What a double tap does.
    void ToggleZoom();

    bool CanAcceptTouch(const TouchRecord& touch) override;
    bool get_YieldsOnDrag(const TouchRecord& touch) override;
    void OnTouchBegan(const TouchRecord& touch) override;
    void OnTouchEnded(const TouchRecord& touch) override;
    void OnTouchCancelled(const TouchRecord& touch) override;

    void Start() override;
    void Update() override;

private:
    engine::Camera& View() const;
    engine::Vector2 HalfView() const;
    const CameraZoomLevel& LimitsOf(CameraZoomMode mode) const;
    engine::Vector3 ToRigSpace(const engine::Vector3& point) const;

    void StartMove(const engine::Vector3& point, float zoomFactor, float duration);
    bool StartZoom(float zoomFactor, float duration);
    void UpdateZoom();
    float AdvanceTransition();

    bool IsPinching() const { return Touches.size() == 2; }
    float PinchDistance() const;
    engine::Vector2 GetTouchCentroid() const;
    void BeginGesture();

    void UpdatePan();
    void Drag();
    void Coast();
    void SpringIntoBox();
    void ClampToBounds(const engine::Matrix4x4& boxToWorld, engine::Vector2 bounds);
    engine::Vector3 BoundsExcess(engine::Vector2 bounds, const engine::Vector3& position) const;
    engine::Vector3 PullInsideBox(const engine::Vector3& point, float size) const;
};

}  // namespace game
