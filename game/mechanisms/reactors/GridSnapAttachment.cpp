/*
 * Runs a piece through a cycle of four states. From `Free` it goes to `AnchorArrived` when the
 * anchor comes near, to `Carried` when the anchor leaves, to `Dropped` in a tagged trigger, and
 * back to `Free` once the anchor is away. `Update` measures the distance for these steps, and
 * `LateUpdate` does the carrying.
 */
#include "game/mechanisms/reactors/GridSnapAttachment.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/Renderer.h"
#include "engine/physics/Collider.h"
#include "game/mechanisms/Grid.h"
#include "game/mechanisms/MoveReport.h"

namespace game {

using namespace engine;

void SnapAttachmentTag::Describe(TypeBuilder<SnapAttachmentTag>& type) { type.Base<Behaviour>(); }

void GridSnapAttachment::Describe(TypeBuilder<GridSnapAttachment>& type) {
    type.Base<Behaviour>();
    type.Field("Renderer", &GridSnapAttachment::Renderer);
    type.Field("Anchor", &GridSnapAttachment::Anchor);
    type.Field("Threshold", &GridSnapAttachment::Threshold);
    type.State("State", &GridSnapAttachment::State);
    type.State("Reported", &GridSnapAttachment::Reported);
    type.Method("ReportMove", &GridSnapAttachment::ReportMove);
}

void GridSnapAttachment::ReportMove() {
    MoveReport::Begin(GetGameObject());
    MoveReport::End();
    Reported = true;
}

void GridSnapAttachment::Update() {
    const float distance = Vector3::Distance(GetTransform().Position(), Anchor->Position());
    // At exactly the threshold no state changes.
    if (State == AttachmentState::Free && distance < Threshold) {
        State = AttachmentState::AnchorArrived;
        Renderer->SetEnabled(true);
    } else if (State == AttachmentState::AnchorArrived && distance > Threshold) {
        State = AttachmentState::Carried;
    } else if (State == AttachmentState::Dropped && distance > Threshold) {
        State = AttachmentState::Free;
        ReportMove();
    }
}

// Late, so that the piece does not trail its anchor by a frame.
void GridSnapAttachment::LateUpdate() {
    if (State != AttachmentState::Carried) return;
    if (GetTransform().Position() != Anchor->Position()) {
        // Each step of the anchor clears the flag, so the move is reported once, in the first
        // frame in which the anchor has stayed put.
        Reported = false;
        GetTransform().SetPosition(Anchor->Position());
    } else if (!Reported) {
        ReportMove();
    }
}

void GridSnapAttachment::OnTriggerEnter(Collider& other) {
    if (State != AttachmentState::Carried || !other.GetComponent<SnapAttachmentTag>()) return;
    GetTransform().SetPosition(Grid::Round(GetTransform().Position()));
    // Ends the carrying, or `LateUpdate` would pull the piece off the grid and back to its anchor.
    State = AttachmentState::Dropped;
}

}  // namespace game
