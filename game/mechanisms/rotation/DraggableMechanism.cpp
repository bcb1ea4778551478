/*
 * Holds the state of a draggable part as two flags, of which these methods leave at most one set:
 * a grab sets dragging, letting go swaps it for settling, and `Settle` clears that. Moving the
 * part and deciding when it has come to rest is left to the derived class, which has to call
 * `Settle` to close the move report.
 */
#include "game/mechanisms/rotation/DraggableMechanism.h"

#include "engine/Scripting.h"
#include "engine/physics/Collider.h"
#include "game/mechanisms/MoveReport.h"

namespace game {

using namespace engine;

void DraggableMechanism::Describe(TypeBuilder<DraggableMechanism>& type) {
    type.Base<Behaviour>();
    type.Field("CheckOccupancy", &DraggableMechanism::CheckOccupancy);
    type.Field("Occupancy", &DraggableMechanism::Occupancy);
    type.Field("Interactable", &DraggableMechanism::Interactable);
    type.State("IsSettling", &DraggableMechanism::IsSettling);
    type.State("IsDragging", &DraggableMechanism::IsDragging);
    type.Property("IsIdle", &DraggableMechanism::get_IsIdle);
    type.Property("CanInteract", &DraggableMechanism::CanInteract);
    type.Method("BeginDrag", &DraggableMechanism::BeginDrag);
    type.Method("EndDrag", &DraggableMechanism::EndDrag);
    type.Method("Settle", &DraggableMechanism::Settle);
    type.Method("SetValue", &DraggableMechanism::SetValue);
    type.Method("InitOccupancy", &DraggableMechanism::InitOccupancy);
    type.Method("EnableInteraction", &DraggableMechanism::EnableInteraction);
    type.Method("DisableInteraction", &DraggableMechanism::DisableInteraction);
}

void DraggableMechanism::BeginDrag() {
    IsDragging = true;
    // Lets a part be caught while it is still swinging; otherwise it would count as dragged and
    // settling at once.
    IsSettling = false;
    MoveReport::Begin(GetGameObject());
}

void DraggableMechanism::EndDrag() {
    IsSettling = true;
    IsDragging = false;
}

void DraggableMechanism::Settle() {
    IsSettling = false;
    MoveReport::End();
}

void DraggableMechanism::InitOccupancy() { Occupancy.Init(GetGameObject()); }

// The occupancy is asked only if `CheckOccupancy` is on. Without a known player it answers false,
// so the part can then be grabbed.
bool DraggableMechanism::CanInteract() const { return Interactable && !(CheckOccupancy && Occupancy.IsOccupied()); }

void DraggableMechanism::SetInteractable(bool interactable) {
    Interactable = interactable;
    // A part without a collider is barred by the flag alone.
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(interactable);
}

}  // namespace game
