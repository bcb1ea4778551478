/*
 * Joins a handle to its rotator, whose object counts as the moving one. A release is passed on to
 * the rotator, which then decides how long the handle settles.
 */
#include "game/mechanisms/handles/RotatorHandle.h"

#include "engine/Scripting.h"
#include "game/flow/support/DebugLog.h"
#include "game/mechanisms/rotation/Rotator.h"

namespace game {

using namespace engine;

void RotatorHandle::Describe(TypeBuilder<RotatorHandle>& type) {
    type.Base<DragHandle>();
    type.Field("Rotator", &RotatorHandle::Rotator);
    type.Property("RotatorAngle", &RotatorHandle::get_RotatorAngle);
}

float RotatorHandle::get_RotatorAngle() const { return Rotator->get_Angle(); }

Ref<GameObject> RotatorHandle::GetMovingObject() const { return Rotator ? &Rotator->GetGameObject() : nullptr; }

void RotatorHandle::EndDrag() {
    DragHandle::EndDrag();
    Rotator->EndDrag();
}

void RotatorHandle::FinishCatchUp() {
    IsCatchingUp = false;
    Rotator->RestartVelocitySamples();
}

void RotatorHandle::Awake() {
    if (!Rotator) Rotator = GetComponent<game::Rotator>();
    DebugAssert::IsTrueWithContext(static_cast<bool>(Rotator), this);
}

// Overwrites the flag that `EndDrag` raised, so the handle becomes idle when the rotator has come
// to rest, without a call to `Settle` here.
void RotatorHandle::Update() {
    if (Rotator) IsSettling = Rotator->get_IsSettling();
}

}  // namespace game
