/*
 * Polls a body until it rests near this object, then disables Target and stops checking.
 */
#include "game/navigation/creatures/RigidbodyWatcher.h"

#include "engine/Scripting.h"
#include "engine/physics/Rigidbody.h"

namespace game {

using namespace engine;

namespace {

constexpr float kArrivalDistance = 1;

}  // namespace

void RigidbodyWatcher::Describe(TypeBuilder<RigidbodyWatcher>& type) {
    type.Base<Behaviour>();
    type.Field("Body", &RigidbodyWatcher::Body);
    type.Field("Target", &RigidbodyWatcher::Target);
    type.State("Done", &RigidbodyWatcher::Done);
}

void RigidbodyWatcher::Update() {
    // A body that still hangs has no vertical speed either; gravity being on tells the two apart.
    if (Done || !Body->UseGravity || Body->Velocity.y != 0) return;
    if (Vector3::Distance(Body->GetTransform().Position(), GetTransform().Position()) >= kArrivalDistance) return;
    Log::Info("The watched body has landed", this);
    Done = true;
    Target->SetEnabled(false);
}

}  // namespace game
