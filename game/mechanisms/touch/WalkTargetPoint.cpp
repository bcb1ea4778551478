/*
 * Turns a finished single tap on a piece of scenery into a walk of the player to the linked brush.
 */
#include "game/mechanisms/touch/WalkTargetPoint.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

void WalkTargetPoint::Describe(TypeBuilder<WalkTargetPoint>& type) {
    type.Base<TouchTarget>();
    type.Field("LinkedBrush", &WalkTargetPoint::LinkedBrush);
    type.Field("Facing", &WalkTargetPoint::Facing);
}

bool WalkTargetPoint::FacesAway(const Vector3& viewDirection) const {
    // `Facing` is turned to world space first. Facing (0, 0, -1) seen along (0, 0, 1) gives -1, so
    // true; a sideways facing gives 0, so false.
    return Vector3::Dot(GetTransform().TransformDirection(Facing), viewDirection) < 0;
}

void WalkTargetPoint::OnTouchEnded(const TouchRecord& touch) {
    // A drag arrives with 0 and a double tap with 2, so both are ignored, as is a closed or
    // inactive brush.
    if (touch.TapCount != 1 || !LinkedBrush->Open || !LinkedBrush->GetGameObject().IsActiveInHierarchy()) return;

    TapToWalk& control = *LevelController::get_PlayerObject()->GetComponent<TapToWalk>();
    if (!control.CanWalkNow()) return;
    control.WalkTo(LinkedBrush);
    control.ShowMarker(LinkedBrush);
}

void WalkTargetPoint::OnDrawGizmos() {
    Gizmos::SetColor(Color::Green());
    Gizmos::DrawRay(GetTransform().Position(), GetTransform().TransformDirection(Facing));
}

}  // namespace game
