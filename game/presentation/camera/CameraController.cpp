/*
 * Drives the main camera in one pass per update: the zoom is settled first, from a pinch or a
 * running transition, and then the position, from a drag or from coasting. Sizes are half the
 * view's height, and a zoom factor is BaseSize divided by the size, so a larger factor means a
 * smaller size. The touch callbacks keep the list of held fingers and re-anchor the gesture, while
 * the moves and zooms set up one shared timer that the update advances. Start must run before any
 * zoom mode is used, because it records BaseSize and fills the table of limits.
 */
#include "game/presentation/camera/CameraController.h"

#include <bit>

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/presentation/camera/CameraFramingBox.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRestZoom = 1;
constexpr float kClosestZoom = 2;
/// A view 5% larger than at rest, rounded towards the closer side.
constexpr float kFarthestZoom = std::bit_cast<float>(0x3F73CF3EU);
// At this factor the view is 1 / 0.8 = 1.25 times its size at rest.
constexpr float kWideZoom = 0.8f;
/// Free zoom goes this many times closer than the zoom-out limit.
constexpr float kFreeZoomRange = 3;
/// The share of the zoom range that a pinch must cover to count as zoomed in.
constexpr float kZoomedInShare = 0.1f;
constexpr float kQuickZoomSeconds = 0.2f;

/// A view that is no farther out of the box than this is put right back in.
constexpr double kSlightExcess = 0.02;
// With two fingers down, only this fraction of the overhang allowed to one finger is kept, so a
// pinch meets a much stiffer edge.
constexpr float kPinchSoftness = 0.2f;
// Shorter corrections are skipped, so that rounding in the conversions to the box's space and back
// does not nudge the view.
constexpr float kSmallestCorrection = 0.001f;
/// Units a second, when the view is out by the whole of its slack.
constexpr float kSpringSpeed = 30;

}  // namespace

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    type.Base<TouchTarget>();
    type.Field("BoundsSoftness", &CameraController::BoundsSoftness);
    type.Field("DoubleTapZoom", &CameraController::DoubleTapZoom);
    type.Field("TabletPanX", &CameraController::TabletPanX);
    type.Field("TabletPanY", &CameraController::TabletPanY);
    type.Field("PhonePanX", &CameraController::PhonePanX);
    type.Field("PhonePanY", &CameraController::PhonePanY);
    type.Field("TwoFingerGestures", &CameraController::TwoFingerGestures);
    type.Field("FramingBox", &CameraController::FramingBox);
    type.Field("TransitionCurve", &CameraController::TransitionCurve);
    type.State("Touches", &CameraController::Touches);
    type.State("GestureCentroid", &CameraController::GestureCentroid);
    type.State("GestureAnchor", &CameraController::GestureAnchor);
    type.State("PinchStartDistance", &CameraController::PinchStartDistance);
    type.State("PinchStartSize", &CameraController::PinchStartSize);
    type.State("BaseSize", &CameraController::BaseSize);
    type.State("MinSize", &CameraController::MinSize);
    type.State("MaxSize", &CameraController::MaxSize);
    type.State("FreeMinSize", &CameraController::FreeMinSize);
    type.State("PanX", &CameraController::PanX);
    type.State("PanY", &CameraController::PanY);
    type.State("ZoomActive", &CameraController::ZoomActive);
    type.State("FreeZoom", &CameraController::FreeZoom);
    type.State("Transition", &CameraController::Transition);
    type.State("TransitionFrom", &CameraController::TransitionFrom);
    type.State("TransitionTo", &CameraController::TransitionTo);
    type.State("CurrentSize", &CameraController::CurrentSize);
    type.State("VelocityTracker", &CameraController::VelocityTracker);
    type.State("ZoomLevel", &CameraController::ZoomLevel);
    type.State("ZoomLevels", &CameraController::ZoomLevels);
    type.State("IsZoomedIn", &CameraController::IsZoomedIn);
    type.Property("ZoomFactor", &CameraController::get_ZoomFactor);
    type.Property("IsTransitioning", &CameraController::get_IsTransitioning);
    type.Method("ResetZoom", &CameraController::ResetZoom);
    type.Method("ZoomOut", &CameraController::ZoomOut);
    type.Method("ToggleZoom", &CameraController::ToggleZoom);
}

CameraController::CameraController() {
    AcceptsDrags = true;
    // While this is off, get_YieldsOnDrag has no effect on the held touches.
    YieldsOnDrag = false;
}

void CameraController::Start() {
    // The zoom runs on the same curve that AdvanceTransition applies to the position, so that the
    // two ease in step.
    Transition.Curve = TransitionCurve->Curve;
    // The size found on the camera becomes zoom factor 1. The limits are derived from it, so it
    // must be read before SetZoomLevel.
    BaseSize = CurrentSize = View().OrthographicSize;
    const bool isTablet = ScreenRoot::IsTablet();
    PanX = isTablet ? TabletPanX : PhonePanX;
    PanY = isTablet ? TabletPanY : PhonePanY;
    // LimitsOf throws for a mode that is not in this table, and the table is empty until now.
    // Locked has the same factor three times, so its smallest and largest sizes are equal and the
    // zoom is fixed.
    ZoomLevels = {
        {CameraZoomMode::Interactive, {kClosestZoom, kRestZoom, kFarthestZoom}},
        {CameraZoomMode::Locked, {kRestZoom, kRestZoom, kRestZoom}},
        {CameraZoomMode::Standard, {kClosestZoom, kRestZoom, kFarthestZoom}},
        {CameraZoomMode::Wide, {kRestZoom, kRestZoom, kWideZoom}},
    };
    SetZoomLevel(CameraZoomMode::Interactive);
}

void CameraController::Update() {
    if (!Enabled) return;
    // Locked lasts only as long as the move it was set for: the first update without a transition
    // gives the view back to the player. ResetZoom starts nothing if the view is at rest already.
    if (!get_IsTransitioning() && ZoomLevel == CameraZoomMode::Locked) {
        SetZoomLevel(CameraZoomMode::Interactive);
        ResetZoom();
    }
    // Worked out after the step above, since ResetZoom may just have started a transition.
    ZoomActive = !get_IsTransitioning() && ZoomLevel == CameraZoomMode::Interactive;
    // The zoom comes before the pan, because Drag converts screen points to world points with the
    // new size. In the other order the anchor would slip from under the fingers during a pinch.
    UpdateZoom();
    UpdatePan();
}

Camera& CameraController::View() const { return *GetComponent<Camera>(); }

Vector2 CameraController::HalfView() const {
    const Camera& view = View();
    return {view.OrthographicSize * view.Aspect(), view.OrthographicSize};
}

Vector3 CameraController::ToRigSpace(const Vector3& point) const {
    // Transitions interpolate the local position, so world destinations are converted to the
    // parent's space. The camera must have a parent.
    return GetTransform().Parent()->InverseTransformPoint(point);
}

// Zoom and transitions.

const CameraZoomLevel& CameraController::LimitsOf(CameraZoomMode mode) const {
    const auto found = ZoomLevels.find(mode);
    if (found == ZoomLevels.end()) throw ArgumentError(Format("The camera has no zoom mode {}", mode));
    return found->second;
}

// Turns the mode's factors into sizes. With a BaseSize of 5, Interactive gives a MaxSize of about
// 5.25, a MinSize of 5 / 2 = 2.5 and a FreeMinSize of about 1.75.
void CameraController::SetZoomLevel(CameraZoomMode mode) {
    const CameraZoomLevel& limits = LimitsOf(mode);
    ZoomLevel = mode;
    MaxSize = BaseSize / limits.ZoomOutLimit;
    MinSize = BaseSize / limits.ZoomInLimit;
    FreeMinSize = BaseSize / (limits.ZoomOutLimit * kFreeZoomRange);
}

void CameraController::set_FreeZoom(bool freeZoom) {
    if (!freeZoom) {
        // A move that the level has begun ends at its own zoom; a return to rest would replace it.
        if (!get_IsTransitioning()) ResetZoom();
        IsZoomedIn = false;
    }
    FreeZoom = freeZoom;
}

float CameraController::get_ZoomFactor() const { return BaseSize / View().OrthographicSize; }

// This and the two moves below take their factor from the mode in force, so SetZoomLevel must be
// called before them, not after.
void CameraController::MoveTo(Vector3 point, float duration) {
    StartMove(point, LimitsOf(ZoomLevel).ZoomOutLimit, duration);
}

void CameraController::MoveToRest(Vector3 point, float duration) {
    StartMove(point, LimitsOf(ZoomLevel).RestZoom, duration);
}

void CameraController::MoveToZoomedIn(Vector3 point, float duration) {
    StartMove(point, LimitsOf(ZoomLevel).ZoomInLimit, duration);
}

void CameraController::StartMove(const Vector3& point, float zoomFactor, float duration) {
    TransitionFrom = GetTransform().LocalPosition();
    TransitionTo = ToRigSpace(point);
    // If neither the zoom nor the position would change, no transition is started, and a caller
    // that waits for its end is not held up.
    if (get_ZoomFactor() != zoomFactor || TransitionFrom != TransitionTo) {
        Transition.Start(get_ZoomFactor(), zoomFactor, duration);
    }
    // Keeps the spring out at once; the next update works the flag out afresh.
    ZoomActive = false;
}

void CameraController::ResetZoom() { StartZoom(LimitsOf(ZoomLevel).RestZoom, kQuickZoomSeconds); }

void CameraController::ZoomInAt(float duration) { StartZoom(LimitsOf(ZoomLevel).ZoomInLimit, duration); }

void CameraController::ZoomOutAt(float duration) {
    const float zoomFactor = LimitsOf(ZoomLevel).ZoomOutLimit;
    if (StartZoom(zoomFactor, duration)) {
        // StartZoom has set both ends to the present position, so the new end must be written
        // after it.
        TransitionTo = ToRigSpace(PullInsideBox(GetTransform().Position(), BaseSize / zoomFactor));
    }
}

/// False when the camera is at that factor already.
bool CameraController::StartZoom(float zoomFactor, float duration) {
    if (get_ZoomFactor() == zoomFactor) return false;
    Transition.Start(get_ZoomFactor(), zoomFactor, duration);
    // Equal ends make AdvanceTransition hold the camera in place while the zoom changes.
    TransitionFrom = TransitionTo = GetTransform().LocalPosition();
    return true;
}

void CameraController::ToggleZoom() {
    if (!DoubleTapZoom || !TwoFingerGestures) return;
    if (get_ZoomFactor() >= LimitsOf(ZoomLevel).RestZoom) {
        ZoomInAt(kQuickZoomSeconds);
    } else {
        ZoomOutAt(kQuickZoomSeconds);
    }
}

void CameraController::UpdateZoom() {
    float size = View().OrthographicSize;
    // Two fingers on one point say nothing about the zoom.
    if (const float distance = PinchDistance(); distance > 0 && PinchStartDistance > 0) {
        // The size shrinks as the fingers part: from size 5 at 200 pixels apart, 400 pixels give 5
        // * 200 / 400 = 2.5.
        size = CurrentSize = PinchStartSize * (PinchStartDistance / distance);
    }
    // A transition overrides the pinch. The call matters in free zoom too, where its size is not
    // used, because it also moves the camera and ends the timer.
    if (get_IsTransitioning()) size = BaseSize / AdvanceTransition();

    if (FreeZoom) {
        // CurrentSize changes only with a pinch here, so the zoom stays put once the fingers lift.
        size = Mathf::Clamp(CurrentSize, FreeMinSize, MaxSize);
    } else {
        // The clamp also covers transitions, so the limits of the mode in force bound the sizes
        // they pass through.
        size = CurrentSize = Mathf::Clamp(size, MinSize, MaxSize);
        // With sizes from 2.5 to 5.25 the threshold is 5.25 - 0.1 * 2.75 = 4.975. The flag clears
        // as soon as one of the two fingers lifts.
        IsZoomedIn = ZoomLevel == CameraZoomMode::Interactive && !get_IsTransitioning() && IsPinching() &&
                     size < MaxSize + kZoomedInShare * (MinSize - MaxSize);
    }
    View().OrthographicSize = size;
}

/// Moves the camera, and answers the zoom factor.
float CameraController::AdvanceTransition() {
    // The factor and the progress are read before the timer is stopped, so that the last frame
    // still applies the end values.
    const float zoomFactor = Transition.Evaluate();
    const float progress = Mathf::Min(Transition.get_Progress(), 1.0f);
    if (progress >= 1) Transition.Stop();
    const float eased = TransitionCurve->Curve.Evaluate(progress);
    GetTransform().SetLocalPosition(Vector3::Lerp(TransitionFrom, TransitionTo, eased));
    return zoomFactor;
}

// Fingers. Their positions are read every frame, so moves need no handling.

bool CameraController::CanAcceptTouch(const TouchRecord& touch) {
    // This turns away new touches in the other modes; Drag deals with those already held when the
    // mode changes.
    return ZoomLevel == CameraZoomMode::Interactive && TouchTarget::CanAcceptTouch(touch);
}

bool CameraController::get_YieldsOnDrag(const TouchRecord& touch) {
    // Asking has a side effect: with the flag set, the touch is ended here before the answer is
    // given.
    if (YieldsOnDrag) OnTouchEnded(touch);
    return YieldsOnDrag;
}

void CameraController::OnTouchBegan(const TouchRecord& touch) {
    // Surplus fingers are ignored, so a third one does not disturb a pinch.
    if (Count(Touches) >= (TwoFingerGestures ? 2 : 1)) return;
    Touches.push_back(touch.shared_from_this());
    BeginGesture();
    if (DoubleTapZoom && touch.TapCount == 2) Log::Info("Double tap on the view", this);
}

void CameraController::OnTouchCancelled(const TouchRecord& touch) {
    std::erase_if(Touches, [&](const auto& held) { return held.get() == &touch; });
    if (!Touches.empty()) BeginGesture();
    // Going from two fingers to one ends the pinch: its motion must not carry over into coasting,
    // and the zoom returns to rest. If that starts a transition, the next Drag has the remaining
    // touch cancelled as well. When the last finger goes, the velocity is kept for Coast.
    if (Touches.size() == 1) {
        VelocityTracker.Reset();
        ResetZoom();
    }
}

void CameraController::OnTouchEnded(const TouchRecord& touch) {
    // The touch must leave the list first, because a double tap counts only when no finger is held
    // any more.
    OnTouchCancelled(touch);
    if (Touches.empty() && touch.TapCount == 2) ToggleZoom();
}

float CameraController::PinchDistance() const {
    return IsPinching() ? Vector2::Distance(Touches[0]->Position, Touches[1]->Position) : 0;
}

Vector2 CameraController::GetTouchCentroid() const {
    Vector2 centroid;
    for (const auto& touch : Touches) centroid += touch->Position;
    // At least one finger must be held, or this divides by zero; BeginGesture and Drag are reached
    // only in that case.
    centroid /= static_cast<float>(Touches.size());
    if (FreeZoom || (TwoFingerGestures && IsPinching())) return centroid;

    // An axis that may not pan is pinned to the middle of the screen, so finger movement along it
    // has no effect: on a screen 1920 pixels wide, x stays 960.
    if (!PanX) centroid.x = Mathf::Floor(static_cast<float>(Screen::Width()) / 2);
    if (!PanY) centroid.y = Mathf::Floor(static_cast<float>(Screen::Height()) / 2);
    return centroid;
}

// Must run whenever a finger joins or leaves, since the centroid then jumps. Taking a new anchor
// and pinch distance at that moment keeps the view from jumping with it.
void CameraController::BeginGesture() {
    GestureCentroid = GetTouchCentroid();
    PinchStartDistance = PinchDistance();
    PinchStartSize = View().OrthographicSize;
    GestureAnchor = View().ScreenToWorldPoint(Vector3::From(GestureCentroid));
}

// Panning.

void CameraController::UpdatePan() {
    if (Touches.empty()) {
        Coast();
    } else {
        Drag();
    }
}

void CameraController::Drag() {
    if (get_IsTransitioning() || ZoomLevel != CameraZoomMode::Interactive) {
        // The view is not the player's now, so the held touches are cancelled instead of tugging
        // against the transition.
        LevelController::get_Instance()->GetComponentInChildren<TouchInputManager>()->CancelAllTouches();
        return;
    }

    Transform& transform = GetTransform();
    const Vector3 underFingers = View().ScreenToWorldPoint(Vector3::From(GetTouchCentroid()));
    // If the point under the fingers is now 1 unit to the right of the anchor, the camera goes 1
    // unit left, which brings the anchor back under them.
    transform.SetPosition(transform.Position() - (underFingers - GestureAnchor));

    const Vector2 view = HalfView() * 2;
    // If the box is no wider than the view, the view's own size serves as the bounds, and any
    // offset from the box's centre then counts as excess.
    const Vector2 bounds = FramingBox->Size.x > view.x ? FramingBox->Size : view;
    ClampToBounds(FramingBox->GetTransform().LocalToWorldMatrix(), bounds);
    // Sampled after the clamp, so the release velocity reflects how the camera really moved,
    // rubber band included.
    VelocityTracker.AddSample(Time::Now(), transform.LocalPosition());
}

/// The shift that brings the view around `position` inside a centred rectangle, all in the box's space.
Vector3 CameraController::BoundsExcess(Vector2 bounds, const Vector3& position) const {
    const Vector2 halfView = HalfView();
    Vector3 shift;
    for (const int axis : {0, 1}) {
        const float edge = bounds[axis] / 2;
        // For bounds of 10, a half view of 3 and a position of 4, the view reaches 7 and the edge
        // is at 5, so the shift is -2.
        const float below = Mathf::Max(0.0f, -edge - (position[axis] - halfView[axis]));
        const float above = Mathf::Max(0.0f, (position[axis] + halfView[axis]) - edge);
        // A view that overhangs both edges is centred on the rectangle: half the difference does that.
        shift[axis] = below > 0 && above > 0 ? (below - above) / 2 : below - above;
    }
    return shift;
}

/// The rubber band: the farther the view is pulled out, the smaller the share of that which it keeps.
void CameraController::ClampToBounds(const Matrix4x4& boxToWorld, Vector2 bounds) {
    Transform& transform = GetTransform();
    const Vector3 excess = BoundsExcess(bounds, boxToWorld.Inverse().MultiplyPoint3x4(transform.Position()));
    const float distance = excess.Magnitude();

    float kept = 0;
    if (static_cast<double>(distance) > kSlightExcess) {
        // With a softness of 0.3 and a size of 5 the slack is 1.5. Pulled out by 1.5 the view
        // keeps half, by 4.5 a quarter, so the overhang approaches 1.5 but does not reach it. Zero
        // softness makes the quotient infinite and keeps nothing.
        kept = 1 / (distance / (BoundsSoftness * View().OrthographicSize) + 1);
    }
    if (IsPinching()) kept *= kPinchSoftness;

    const Vector3 correction = boxToWorld.MultiplyVector(excess * (1 - kept));
    if (correction.Magnitude() >= kSmallestCorrection) transform.SetPosition(transform.Position() + correction);
}

void CameraController::Coast() {
    VelocityTracker.Update(Time::Delta());
    Transform& transform = GetTransform();
    // The velocity comes from samples of the local position, so it is applied in that space too.
    transform.SetLocalPosition(transform.LocalPosition() + VelocityTracker.get_Velocity() * Time::Delta());
    // During a transition the spring would pull the camera off its path, so it acts only on a view
    // that is the player's.
    if (ZoomActive) SpringIntoBox();
}

void CameraController::SpringIntoBox() {
    const Transform& box = FramingBox->GetTransform();
    const Vector3 position = box.InverseTransformPoint(GetTransform().Position());
    const Vector2 halfView = HalfView();
    Vector3 overshoot;
    for (const int axis : {0, 1}) {
        // How far the view's centre may stray from the box's centre: a size of 20 and a half view
        // of 8 leave 2. A view larger than the box has no room and is drawn to the centre.
        const float room = Mathf::Max(0.0f, FramingBox->Size[axis] * 0.5f - halfView[axis]);
        overshoot[axis] = position[axis] - Mathf::Clamp(position[axis], -room, room);
    }
    if (overshoot == Vector3::Zero()) return;

    const float strain = overshoot.Magnitude() / (BoundsSoftness * View().OrthographicSize);
    // Beyond the whole slack the coasting stops, leaving the spring alone to move the view. At
    // half the slack the spring pulls at 15 units a second.
    if (strain > 1) VelocityTracker.Reset();
    // Without any softness the box is a hard wall.
    const Vector3 step =
        BoundsSoftness > 0 ? -kSpringSpeed * strain * overshoot.Normalized() * Time::Delta() : -overshoot;
    GetTransform().SetPosition(box.TransformPoint(position + step));
}

Vector3 CameraController::PullInsideBox(const Vector3& point, float size) const {
    const Transform& box = FramingBox->GetTransform();
    // The depth is dropped, so the answer lies in the box's own plane.
    const Vector3 position = box.InverseTransformPoint(point).WithZ(0);
    return box.TransformPoint(position + BoundsExcess({View().Aspect() * size, size}, position));
}

}  // namespace game
