/*
 * Links the scene's carrier to the zones it touches, and raises an error when it stands on a
 * forbidden brush. Both components look the carrier up once in Start and poll it in Update. Zones
 * share one slot, the carrier's CurrentZone: a touching zone writes itself there each frame and
 * takes out only its own entry.
 */
#include "game/flow/watchers/CarrierZone.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/physics/Collider.h"
#include "game/mechanisms/targets/CarrierGrabTarget.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/CarrierWalker.h"

namespace game {

using namespace engine;

namespace {

/// A carrier that is led through a grab target has its collider there.
Bounds CarrierBounds(const CarrierWalker& carrier) {
    // The carrier's own collider takes precedence. Without one, a child with a CarrierGrabTarget
    // and a collider must exist, because the fallback chain is followed unchecked.
    if (const Ref<Collider> own = carrier.GetComponent<Collider>()) return own->WorldBounds();
    return carrier.GetComponentInChildren<CarrierGrabTarget>()->GetComponent<Collider>()->WorldBounds();
}

}  // namespace

void CarrierZone::Describe(TypeBuilder<CarrierZone>& type) {
    type.Base<Behaviour>();
    type.Field("AllowsIdleClipsCD", &CarrierZone::AllowsIdleClipsCD);
    type.Field("AllowsIdleClipB", &CarrierZone::AllowsIdleClipB);
    type.Field("TurnsIndicatorTo270", &CarrierZone::TurnsIndicatorTo270);
    type.Field("TurnsIndicatorTo90", &CarrierZone::TurnsIndicatorTo90);
    type.State("Carrier", &CarrierZone::Carrier);
    type.State("Occupied", &CarrierZone::Occupied);
}

void CarrierZone::Start() { Carrier = Scene::FindObjectOfType<CarrierWalker>(); }

void CarrierZone::Update() {
    // This compares bounding boxes, not exact shapes, so a turned collider can count as touched
    // slightly beyond its surface.
    Occupied = CarrierBounds(*Carrier).Intersects(GetComponent<Collider>()->WorldBounds());
    if (Occupied) {
        Carrier->CurrentZone = this;
    } else if (Carrier->CurrentZone == this) {
        // The test above matters when zones adjoin: if the carrier has left A and B has already
        // claimed the slot, A must not wipe out B's claim.
        Carrier->CurrentZone = nullptr;
    }
}

void CarrierZone::OnDrawGizmos() {
    Gizmos::SetColor(Color::Yellow());
    // Raising the unit cube by half its height rests it on the object's position; it does not show
    // the collider's size.
    Gizmos::DrawCube(GetTransform().Position() + Vector3::Up() * 0.5f, Vector3::One());
}

void CarrierBrushAlarm::Describe(TypeBuilder<CarrierBrushAlarm>& type) {
    type.Base<Behaviour>();
    type.Field("Brush", &CarrierBrushAlarm::Brush);
    type.State("Carrier", &CarrierBrushAlarm::Carrier);
}

void CarrierBrushAlarm::Start() { Carrier = Scene::FindObjectOfType<CarrierWalker>(); }

void CarrierBrushAlarm::Update() {
    if (Carrier->get_CurrentBrush() == Brush)
        throw InvalidOperationError("the carrier is on a brush it should not reach");
}

}  // namespace game
