/*
 * Copies size and position from one camera to another on every update, in three independent ways.
 * They meet in the player's `TapToWalk`: its `ViewCamera` is set by `TapCameraOverride` and read
 * by `CameraMirror`, so a switch made by the first also changes what the second shows.
 */
#include "game/presentation/views/CameraFollowers.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/touch/TapToWalk.h"

namespace game {

using namespace engine;

namespace {

Ref<TapToWalk> FindTapToWalk() { return LevelController::get_PlayerObject()->GetComponent<TapToWalk>(); }

}  // namespace

void TapCameraOverride::Describe(TypeBuilder<TapCameraOverride>& type) {
    type.Base<Behaviour>();
    type.Field("OverrideCamera", &TapCameraOverride::OverrideCamera);
    type.Field("Anchor", &TapCameraOverride::Anchor);
    type.Method("UseOverrideCamera", &TapCameraOverride::UseOverrideCamera);
    type.Method("UseMainCamera", &TapCameraOverride::UseMainCamera);
}

void TapCameraOverride::UseOverrideCamera() { FindTapToWalk()->ViewCamera = OverrideCamera; }

void TapCameraOverride::UseMainCamera() { FindTapToWalk()->ViewCamera = Camera::Main(); }

void TapCameraOverride::Update() {
    const Camera& main = *Camera::Main();
    GetComponent<Camera>()->OrthographicSize = main.OrthographicSize;
    // The anchor is taken in the main camera's own space and negated. An anchor seen at (3, 1)
    // puts the camera at (-3, -1) under its parent, which then sees the parent's origin at (3, 1),
    // as long as it is not turned against that parent.
    const Vector3 anchor = main.GetTransform().InverseTransformPoint(Anchor->GetTransform().Position());
    OverrideCamera->GetTransform().SetLocalPosition({-anchor.x, -anchor.y, 0});
}

void CameraClipSizeSetter::Describe(TypeBuilder<CameraClipSizeSetter>& type) {
    type.Base<Behaviour>();
    type.Field("SourceCamera", &CameraClipSizeSetter::SourceCamera);
    type.Field("Target", &CameraClipSizeSetter::Target);
    type.State("OwnCamera", &CameraClipSizeSetter::OwnCamera);
}

void CameraClipSizeSetter::Start() {
    OwnCamera = GetComponent<Camera>();
    // Copied once, so a later change of the source's far plane is not followed, unlike its size
    // and position.
    OwnCamera->FarClipPlane = SourceCamera->FarClipPlane;
    if (!Target) Target = GetTransform();
}

void CameraClipSizeSetter::Update() {
    OwnCamera->OrthographicSize = SourceCamera->OrthographicSize;
    // Local is copied to local, so the two may hang below different parents and still pan alike.
    Target->SetLocalPosition(SourceCamera->GetTransform().LocalPosition());
}

void CameraMirror::Describe(TypeBuilder<CameraMirror>& type) {
    type.Base<Behaviour>();
    type.Field("MirrorCamera", &CameraMirror::MirrorCamera);
    type.Field("PlayerTapToWalk", &CameraMirror::PlayerTapToWalk);
}

void CameraMirror::Update() {
    // The search is repeated on each update until it succeeds; a reference that is already set is
    // left alone.
    if (!PlayerTapToWalk) PlayerTapToWalk = FindTapToWalk();
    if (!PlayerTapToWalk) return;

    const Camera& source = *PlayerTapToWalk->ViewCamera;
    MirrorCamera->GetTransform().SetPosition(source.GetTransform().Position());
    MirrorCamera->GetTransform().SetRotation(source.GetTransform().Rotation());
    MirrorCamera->OrthographicSize = source.OrthographicSize;
}

}  // namespace game
