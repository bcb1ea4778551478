/*
 * Turns a touch into a target point for one carrier and moves the drag on to another carrier when
 * the first stays put. A touch picks the nearest target as Selected and notes the offset between
 * finger and carrier. From then on Update calls Lead, which writes the hold flag and target point
 * into the selected carrier and decides on a handover. Touch callbacks only store the finger's
 * position, so the carrier learns of it in the next Update. Selected may belong to another carrier
 * than this object's own Carrier, while the glow at the end of Update concerns only the latter.
 */
#include "game/mechanisms/targets/CarrierGrabTarget.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/handles/CarrierDragHandle.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/CarrierWalker.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFramesBetweenHandovers = 2;

// Compares x and y in level space and ignores depth, so two objects far apart along z can still
// count as close. The point is in level space already; only the object's position needs
// converting.
float ViewPlaneDistance(const Vector3& levelPoint, const Component& object) {
    return Vector2::Distance(levelPoint.XY(), LevelController::WorldToLevel(object.GetTransform().Position()).XY());
}

/// The carrier that `stuck` stands on, or else the one that blocks it.
Ref<CarrierWalker> FindHindrance(const CarrierWalker& stuck) {
    const Ref<CarrierWalker> below =
        stuck.CurrentBrush ? stuck.CurrentBrush->GetComponentInParent<CarrierWalker>() : nullptr;
    return below ? below : stuck.get_BlockingWalker().As<CarrierWalker>();
}

}  // namespace

void CarrierGrabTarget::Describe(TypeBuilder<CarrierGrabTarget>& type) {
    type.Base<TouchTarget>();
    type.Field("Carrier", &CarrierGrabTarget::Carrier);
    type.Field("HandoverDistance", &CarrierGrabTarget::HandoverDistance);
    type.State("AllGrabTargets", &CarrierGrabTarget::AllGrabTargets);
    type.State("Selected", &CarrierGrabTarget::Selected);
    type.State("Active", &CarrierGrabTarget::Active);
    type.State("ScreenOffset", &CarrierGrabTarget::ScreenOffset);
    type.State("FingerPoint", &CarrierGrabTarget::FingerPoint);
    type.State("RememberedBrush", &CarrierGrabTarget::RememberedBrush);
    type.State("HandoverCountdown", &CarrierGrabTarget::HandoverCountdown);
}

void CarrierGrabTarget::Start() {
    // Gathered once and before the early return, so a target with an assigned Carrier has the list
    // too. Targets created later are not in it.
    AllGrabTargets = Scene::FindObjectsOfType<CarrierGrabTarget>();
    if (Carrier) return;
    Carrier = GetTransform().Parent()->GetComponent<CarrierWalker>();
    // Disabling the handle stops it from acting on its own, but Update still calls it for the
    // glow, so the component has to stay on the carrier.
    Carrier->GetComponent<CarrierDragHandle>()->SetEnabled(false);
}

Ref<CarrierGrabTarget> CarrierGrabTarget::FindNearest(float x, float y) const {
    const Vector3 finger = LevelController::ScreenToLevel(Camera::Main(), {x, y, 0});
    Ref<CarrierGrabTarget> nearest;
    float nearestDistance = Mathf::kInfinity;
    for (const Ref<CarrierGrabTarget>& candidate : AllGrabTargets) {
        // An empty entry gets an infinite distance, which can never be less than the nearest so
        // far. At equal distances the earlier entry is kept.
        const float distance = candidate ? ViewPlaneDistance(finger, *candidate) : Mathf::kInfinity;
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CarrierGrabTarget::OnTouchBegan(const TouchRecord& touch) {
    Selected = FindNearest(touch.StartPosition.x, touch.StartPosition.y);
    const CarrierWalker& grabbed = *Selected->Carrier;
    FingerPoint = Vector3::From(touch.StartPosition, 0);
    // Keeps the carrier from jumping under the finger. With the carrier at pixel (300, 200) and
    // the finger at (310, 190) the offset is (-10, 10), so a finger at (400, 190) later aims for
    // (390, 200).
    ScreenOffset = Camera::Main()->WorldToScreenPoint(grabbed.GetTransform().Position()) - FingerPoint;
    Active = true;
    RememberedBrush = grabbed.CurrentBrush;
}

void CarrierGrabTarget::OnTouchMoved(const TouchRecord& touch) {
    if (Active) FingerPoint = Vector3::From(touch.Position, 0);
}

void CarrierGrabTarget::OnTouchEnded(const TouchRecord& /*touch*/) {
    Active = false;
    if (const auto released = std::exchange(Selected, nullptr)) released->Carrier->IsHeld = false;
}

void CarrierGrabTarget::OnTouchCancelled(const TouchRecord& touch) {
    // OnTouchEnded empties Selected, so the target has to be remembered first for its carrier to
    // be stopped.
    const Ref<CarrierGrabTarget> released = Selected;
    OnTouchEnded(touch);
    if (released) released->Carrier->Stop();
}

void CarrierGrabTarget::Update() {
    if (Selected) Lead(*Selected->Carrier);

    CarrierDragHandle& handle = *Carrier->GetComponent<CarrierDragHandle>();
    if (Carrier->IsHeld) {
        handle.GlowOn();
    } else {
        handle.GlowFadeOut();
    }
}

void CarrierGrabTarget::Lead(CarrierWalker& led) {
    led.IsHeld = Active;
    led.TargetPoint = LevelController::ScreenToLevel(Camera::Main(), FingerPoint + ScreenOffset);
    if (HandoverCountdown > 0) --HandoverCountdown;

    // A next brush other than the remembered one means that the carrier has set off. The cleared
    // value then differs from any brush that it heads for, so no handover happens while it has
    // one.
    if (RememberedBrush != led.NextBrush) {
        RememberedBrush = nullptr;
    } else if (HandoverCountdown <= 0 && ViewPlaneDistance(led.TargetPoint, led) > HandoverDistance) {
        HandOver(led);
    }
}

void CarrierGrabTarget::HandOver(CarrierWalker& stuck) {
    const Ref<CarrierWalker> hindrance = FindHindrance(stuck);
    const Ref<CarrierGrabTarget> next = hindrance ? hindrance->GetComponentInChildren<CarrierGrabTarget>() : nullptr;
    // With nobody to take over, the drag stays with this carrier and the search is repeated in the
    // next frame.
    if (!next) return;
    // Lead will write only to the new carrier from here on, so the old one must be let go now.
    stuck.IsHeld = false;
    Selected = next;
    next->Active = true;
    RememberedBrush = next->Carrier->CurrentBrush;
    // Lead counts down before it tests: the next frame brings 1 and no handover, the one after
    // brings 0 and allows it again.
    HandoverCountdown = kFramesBetweenHandovers;
}

}  // namespace game
