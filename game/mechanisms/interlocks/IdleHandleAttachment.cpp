/*
 * Update looks each frame for the first of three mechanisms that isn't idle and hangs the piece
 * below it, so that the piece follows its motion. The handles of the other two stay off until all
 * three rest. With nothing moving, the piece keeps its last parent.
 */
#include "game/mechanisms/interlocks/IdleHandleAttachment.h"

#include "engine/Scripting.h"
#include "game/mechanisms/Grid.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"
#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPieceAngleStep = 45;

void SetHandlesEnabled(const std::vector<Ref<TouchTarget>>& handles, bool enabled) {
    for (const Ref<TouchTarget>& handle : handles) handle->Enabled = enabled;
}

}  // namespace

void IdleHandleAttachment::Describe(TypeBuilder<IdleHandleAttachment>& type) {
    type.Base<Behaviour>();
    type.Field("MechanismA", &IdleHandleAttachment::MechanismA);
    type.Field("MechanismB", &IdleHandleAttachment::MechanismB);
    type.Field("MechanismC", &IdleHandleAttachment::MechanismC);
    type.Field("Piece", &IdleHandleAttachment::Piece);
    type.Field("HandlesA", &IdleHandleAttachment::HandlesA);
    type.Field("HandlesB", &IdleHandleAttachment::HandlesB);
    type.Field("HandlesC", &IdleHandleAttachment::HandlesC);
}

void IdleHandleAttachment::Update() {
    // If several move at once, the order A, B, C decides.
    const Ref<DraggableMechanism> moving = FirstMoving();
    // The mover's own handles are left as they are. At rest `moving` is null, so it differs from
    // all three and every list is switched on.
    if (moving != MechanismA) SetHandlesEnabled(HandlesA, !moving);
    if (moving != MechanismB) SetHandlesEnabled(HandlesB, !moving);
    if (moving != MechanismC) SetHandlesEnabled(HandlesC, !moving);
    if (moving && Piece->Parent() != &moving->GetTransform()) Piece->SetParent(moving->GetTransform());
    // Runs in every frame, during a move too, and after any change of parent.
    Grid::SnapAngles(*Piece, kPieceAngleStep);
}

Ref<DraggableMechanism> IdleHandleAttachment::FirstMoving() const {
    for (const Ref<DraggableMechanism>& mechanism : {MechanismA, MechanismB, MechanismC}) {
        if (!mechanism->get_IsIdle()) return mechanism;
    }
    return nullptr;
}

}  // namespace game
