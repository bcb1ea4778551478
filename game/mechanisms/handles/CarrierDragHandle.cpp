/*
 * The touch callbacks record the finger, and Update hands the result to the carrier: whether it is
 * held and, during a drag, the level point to head for.
 */
#include "game/mechanisms/handles/CarrierDragHandle.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/npcs/CarrierWalker.h"

namespace game {

using namespace engine;

void CarrierDragHandle::Describe(TypeBuilder<CarrierDragHandle>& type) {
    type.Base<DragHandle>();
    type.Field("Carrier", &CarrierDragHandle::Carrier);
    type.State("Dragging", &CarrierDragHandle::Dragging);
    type.State("ScreenOffset", &CarrierDragHandle::ScreenOffset);
    type.State("ScreenPoint", &CarrierDragHandle::ScreenPoint);
    type.Method("ReleaseCarrier", &CarrierDragHandle::ReleaseCarrier);
}

void CarrierDragHandle::ReleaseCarrier() {
    Dragging = false;
    // Cleared here as well as in Update, so the carrier is let go without waiting for the next
    // frame.
    Carrier->IsHeld = false;
}

void CarrierDragHandle::BeginDrag(const Vector3& screenPoint) {
    // Keeps the carrier from jumping under the finger: grabbed at x = 280 with the carrier at 300,
    // the offset is 20, and a finger at 350 aims for 370.
    ScreenOffset = Camera::Main()->WorldToScreenPoint(Carrier->GetTransform().Position()) - screenPoint;
    ScreenPoint = screenPoint;
    Dragging = true;
}

void CarrierDragHandle::Drag(const Vector3& screenPoint, const Vector3& screenDelta) {
    // Aiming one move ahead keeps the carrier from trailing the finger.
    if (Dragging) ScreenPoint = screenPoint + screenDelta;
}

void CarrierDragHandle::EndDrag() {
    ReleaseCarrier();
    Carrier->Stop();
}

void CarrierDragHandle::OnTouchEnded(const TouchRecord& /*touch*/) { ReleaseCarrier(); }

void CarrierDragHandle::OnTouchCancelled(const TouchRecord& /*touch*/) { CancelDrag(); }

void CarrierDragHandle::Update() {
    // Written each frame, so Dragging overrides a value set elsewhere.
    Carrier->IsHeld = Dragging;
    if (!Dragging) return GlowFadeOut();

    Carrier->TargetPoint = LevelController::ScreenToLevel(Camera::Main(), ScreenPoint + ScreenOffset);
    GlowOn();
}

}  // namespace game
