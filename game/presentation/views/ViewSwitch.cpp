/*
 * Decides on every update which of two variants faces the viewer, stands that one at the origin
 * and the other at `ParkOffset`, and layers their cameras. The remaining methods change what that
 * step works from: which variants are live, whether switching is on, and what the main camera
 * draws. `SetupOverlay` runs from `Update` and uses `CurrentVariant` and `SecondVariant`
 * unchecked, so both must be set by then.
 */
#include "game/presentation/views/ViewSwitch.h"

#include <utility>

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "engine/scene/content/Project.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/targets/ViewTag.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr Vector3 ViewDirection = ViewTag::kTowardViewer;
constexpr float kBackCameraDepth = -10;
constexpr float kFrontCameraDepth = -5;

// Each variant that is passed in must have a camera on or below it, since the result is
// dereferenced at once.
Camera& CameraOf(const Transform& variant) { return *variant.GetComponentInChildren<Camera>(); }

// Grows as the pivot's forward turns towards the viewer and is negative when it points away.
float Facing(const Transform& variant) { return Vector3::Dot(ViewTag::PivotOf(variant).Forward(), ViewDirection); }

}  // namespace

void ViewSwitch::Describe(TypeBuilder<ViewSwitch>& type) {
    type.Base<TriggerBase>();
    type.Field("Variants", &ViewSwitch::Variants);
    type.Field("ParkOffset", &ViewSwitch::ParkOffset);
    type.Field("SwitchingEnabled", &ViewSwitch::SwitchingEnabled);
    type.Field("ShowOnStart", &ViewSwitch::ShowOnStart);
    type.Field("SecondVariant", &ViewSwitch::SecondVariant);
    type.Field("CurrentVariant", &ViewSwitch::CurrentVariant);
    type.State("PlayerVariant", &ViewSwitch::PlayerVariant);
    type.Method("Refresh", &ViewSwitch::Refresh);
    type.Method("ShowLayerOnly", &ViewSwitch::ShowLayerOnly);
    type.Method("Disable", &ViewSwitch::Disable);
    type.Method("HideMainView", &ViewSwitch::HideMainView);
    type.Method("ShowSecondOnly", &ViewSwitch::ShowSecondOnly);
    type.Method("FindPlayerVariant", &ViewSwitch::FindPlayerVariant);
    type.Method("ShowAll", &ViewSwitch::ShowAll);
    type.Method("SetupOverlay", &ViewSwitch::SetupOverlay);
}

void ViewSwitch::Refresh() {
    for (int i = 0; i < Count(Variants); ++i) {
        // Live variants only get their cameras switched on here; `SetupOverlay` is what places
        // them.
        SetLive(i, At(Variants, i) == CurrentVariant || At(Variants, i) == SecondVariant);
    }
}

void ViewSwitch::SetCurrent(Ref<Transform> variant) {
    // Refusing the second variant also keeps the two roles from falling to the same one.
    if (variant == CurrentVariant || variant == SecondVariant) return;
    CurrentVariant = variant;
    Refresh();
}

void ViewSwitch::SetVariants(std::vector<Ref<Transform>> variants) {
    Variants = std::move(variants);
    Refresh();
}

void ViewSwitch::ShowLayerOnly() {
    SwitchingEnabled = true;
    const int layer = Project::Get().NameToLayer(kOverlayLayerName);
    // Layer 8 gives the mask 256. An unknown name gives a negative number, which cannot be shifted
    // by, and the main camera then draws nothing.
    Camera::Main()->CullingMask = layer < 0 ? 0 : 1 << layer;
}

void ViewSwitch::HideMainView() { Camera::Main()->CullingMask = 0; }

void ViewSwitch::ShowSecondOnly() {
    for (int i = 0; i < Count(Variants); ++i) {
        const bool live = At(Variants, i) == SecondVariant;
        SetLive(i, live);
        if (live) SecondVariant->SetPosition(Vector3::Zero());
    }
    // This state holds only while `SwitchingEnabled` is off; otherwise the next `SetupOverlay`
    // turns the current variant's camera on again.
    CameraOf(*SecondVariant).ClearFlags = CameraClearFlags::Depth;
}

void ViewSwitch::FindPlayerVariant() {
    const Ref<PlayerCharacter> player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>();
    // Without a player or a brush, or when no variant contains the brush, `PlayerVariant` keeps
    // its previous value.
    if (!player || !player->get_CurrentBrush()) return;
    for (const Ref<Transform>& variant : Variants) {
        if (!player->get_CurrentBrush()->GetTransform().IsChildOf(variant)) continue;
        PlayerVariant = variant;
        return;
    }
}

void ViewSwitch::ShowAll() {
    for (const Ref<Component>& shown : ShowOnStart) shown->GetGameObject().SetActive(true);
}

void ViewSwitch::SetupOverlay() {
    // Taken before the two may change roles: the drawing order follows a frame later.
    Camera& back = CameraOf(*CurrentVariant);
    Camera& front = CameraOf(*SecondVariant);
    front.SetEnabled(true);
    back.SetEnabled(SwitchingEnabled);
    if (!SwitchingEnabled) return;

    // The test is strict, so a tie keeps the roles and the two do not trade places on every
    // update.
    if (Facing(*CurrentVariant) > Facing(*SecondVariant)) std::swap(CurrentVariant, SecondVariant);
    // The current variant takes one whole offset, while `GetParkPosition` starts at two. With the
    // default offset, variant 0 parks at -200 and variant 3 at -500, so none lands on the current
    // one at -100.
    CurrentVariant->SetPosition(ParkOffset);
    SecondVariant->SetPosition(Vector3::Zero());

    // The lower depth draws first and clears nothing, so what is already on the screen stays. The
    // front camera clears only depth, so its picture covers the back one wherever it draws.
    back.ClearFlags = CameraClearFlags::Nothing;
    back.Depth = kBackCameraDepth;
    front.ClearFlags = CameraClearFlags::Depth;
    front.Depth = kFrontCameraDepth;
}

void ViewSwitch::SetLive(int index, bool live) {
    Transform& variant = *At(Variants, index);
    CameraOf(variant).SetEnabled(live);
    // A variant that goes live stays where it was parked until it is placed elsewhere.
    if (!live) variant.SetPosition(GetParkPosition(index));
}

}  // namespace game
