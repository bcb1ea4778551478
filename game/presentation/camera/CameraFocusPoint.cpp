/*
 * Centres the view on a place by moving the framing box there and sending the camera after it
 * through its controller. A target object is created on waking, and the box, the controller and
 * the box's mover are looked up at the start, so focusing has to wait until then. The focus
 * routines differ only in the controller method they pass on, and they finish when the
 * controller's transition does. Snapping instead writes the positions directly, without the
 * controller.
 */
#include "game/presentation/camera/CameraFocusPoint.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/input/Camera.h"
#include "game/mechanisms/movers/PointMover.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/CameraFramingBox.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kTargetName = "FocusTarget";
constexpr float kMarkerCubeSize = 0.3f;

Ref<CameraFramingBox> FindMainFramingBox() {
    return Camera::Main()->GetTransform().Parent()->GetComponentInChildren<CameraFramingBox>();
}

}  // namespace

void CameraFocusPoint::Describe(TypeBuilder<CameraFocusPoint>& type) {
    type.Base<TouchTarget>();
    type.Field("FramingBox", &CameraFocusPoint::FramingBox);
    type.Field("MoveDuration", &CameraFocusPoint::MoveDuration);
    type.Field("FocusZoomLevel", &CameraFocusPoint::FocusZoomLevel);
    type.Field("Controller", &CameraFocusPoint::Controller);
    type.State("Target", &CameraFocusPoint::Target);
    type.State("FramingMover", &CameraFocusPoint::FramingMover);
    type.Method("Focus", &CameraFocusPoint::Focus);
    type.Method("FocusAtRest", &CameraFocusPoint::FocusAtRest);
    type.Method("FocusZoomedIn", &CameraFocusPoint::FocusZoomedIn);
    type.Method("FocusNow", &CameraFocusPoint::FocusNow);
    type.Method("SnapCamera", &CameraFocusPoint::SnapCamera);
    type.Method("PlaceTarget", &CameraFocusPoint::PlaceTarget);
    type.Method("WaitForFramingMove", &CameraFocusPoint::WaitForFramingMove);
    type.Method("IsFramingBusy", &CameraFocusPoint::IsFramingBusy);
}

// As a screen target at distance 0 it would otherwise win every tap, and do nothing with it.
CameraFocusPoint::CameraFocusPoint() { AcceptsTaps = false; }

void CameraFocusPoint::CreateTarget() {
    Target = Scene::Create(kTargetName);
    Target->GetTransform().SetParent(GetTransform());
    // With an icon name set, the marker draws that icon and not its cube.
    Target->AddComponent<FocusAreaMarker>()->IconName = IconName;
}

void CameraFocusPoint::Bind() {
    Camera::Main()->GetComponent<TouchInputManager>()->RegisterScreenTarget(this);
    // The box must be settled first: the target's place, the mover and the default controller are
    // all derived from it.
    if (!FramingBox) FramingBox = FindMainFramingBox();
    PlaceTarget();
    FramingMover = FramingBox->GetComponent<PointMover>();
    if (!Controller) Controller = FramingBox->GetTransform().Parent()->GetComponentInChildren<CameraController>();
}

void CameraFocusPoint::PlaceTarget() {
    // Steps back along the box's forward axis, so that a camera facing the same way has the point
    // in the middle of its view.
    Target->GetTransform().SetPosition(GetTransform().Position() - FramingBox->GetTransform().Forward() * Distance);
}

Routine CameraFocusPoint::Focus() { return FocusAndWait(&CameraController::MoveTo); }

Routine CameraFocusPoint::FocusAtRest() { return FocusAndWait(&CameraController::MoveToRest); }

Routine CameraFocusPoint::FocusZoomedIn() { return FocusAndWait(&CameraController::MoveToZoomedIn); }

void CameraFocusPoint::FocusNow() { BeginFocus(&CameraController::MoveTo, 0); }

Routine CameraFocusPoint::FocusAndWait(Move move) {
    // The routine belongs to the script that runs it, and may outlive this point.
    const Ref<CameraController> controller = Controller;
    BeginFocus(move, MoveDuration);
    while (controller->get_IsTransitioning()) co_yield NextFrame;
}

void CameraFocusPoint::BeginFocus(Move move, float duration) {
    // The point or the box may have moved or turned since the last focus, so the target is placed
    // anew.
    PlaceTarget();
    const Vector3 destination = Target->GetTransform().Position();
    // The box jumps there at once, ahead of the camera. Left behind, it would make the
    // controller's spring pull the view back once the player has control.
    FramingBox->GetTransform().SetPosition(destination);
    // Must come before the move, which reads its zoom factor from the mode in force. With the
    // default Locked, the controller returns to Interactive after arrival.
    Controller->SetZoomLevel(FocusZoomLevel);
    (*Controller.*move)(destination, duration);
}

void CameraFocusPoint::SnapCamera() {
    Transform& camera = Camera::Main()->GetTransform();
    // Uses the camera's own direction and the main box, so it needs neither the target nor the
    // references found at the start. A transition still running would overwrite the camera's
    // position at its next step.
    const Vector3 destination = GetTransform().Position() - camera.Forward() * Distance;
    camera.SetPosition(destination);
    FindMainFramingBox()->GetTransform().SetPosition(destination);
}

Routine CameraFocusPoint::WaitForFramingMove() {
    // Held locally for the same reason as the controller in FocusAndWait. Only forward movement is
    // waited for.
    const Ref<PointMover> mover = FramingMover;
    while (mover->MovingForward) co_yield NextFrame;
}

bool CameraFocusPoint::IsFramingBusy() const {
    if (!FramingBox->GetComponent<PointMover>()->MovingForward) return false;
    Log::Info("The framing box is still moving", this);
    return true;
}

void CameraFocusPoint::OnDrawGizmos() {
    Gizmos::SetColor(Color::White());
    Gizmos::DrawIcon(GetTransform().Position(), IconName);
    // The target exists only after waking, so until then just the icon is drawn.
    if (Target) Gizmos::DrawLine(GetTransform().Position(), Target->GetTransform().Position());
}

void FocusAreaMarker::Describe(TypeBuilder<FocusAreaMarker>& type) {
    type.Base<Behaviour>();
    type.Field("Color", &FocusAreaMarker::Color);
    type.Field("IconName", &FocusAreaMarker::IconName);
}

void FocusAreaMarker::OnDrawGizmos() {
    Gizmos::SetColor(Color);
    if (IconName.empty()) {
        Gizmos::DrawCube(GetTransform().Position(), Vector3::One() * kMarkerCubeSize);
    } else {
        Gizmos::DrawIcon(GetTransform().Position(), IconName);
    }
}

}  // namespace game
