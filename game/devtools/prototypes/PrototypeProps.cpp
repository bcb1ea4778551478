/*
 * Four small behaviours that share no state. The two delayed ones start a coroutine in `Start`,
 * which waits and then switches objects on or off. `ThrowBody` acts once on its rigid body, while
 * `FacingBillboard` does its work again in every update.
 */
#include "game/devtools/prototypes/PrototypeProps.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"
#include "engine/input/Camera.h"
#include "engine/physics/Rigidbody.h"

namespace game {

using namespace engine;

void DelayedDeactivator::Describe(TypeBuilder<DelayedDeactivator>& type) {
    type.Base<Behaviour>();
    type.Field("Delay", &DelayedDeactivator::Delay);
}

Routine DelayedDeactivator::DeactivateLater() {
    co_yield WaitForSeconds(Delay);
    GetGameObject().SetActive(false);
}

void DelayedActivator::Describe(TypeBuilder<DelayedActivator>& type) {
    type.Base<Behaviour>();
    type.Field("Objects", &DelayedActivator::Objects);
    type.Field("Delay", &DelayedActivator::Delay);
}

Routine DelayedActivator::ActivateLater() {
    co_yield WaitForSeconds(Delay);
    // The list is read after the wait, so objects added to it meanwhile are activated too.
    for (const Ref<GameObject>& object : Objects) object->SetActive(true);
}

void ThrowBody::Describe(TypeBuilder<ThrowBody>& type) {
    type.Base<Behaviour>();
    type.Field("Force", &ThrowBody::Force);
    type.Field("Torque", &ThrowBody::Torque);
}

void ThrowBody::Start() {
    // Needs a `Rigidbody` on the same object.
    Rigidbody& body = *GetComponent<Rigidbody>();
    body.UseGravity = true;
    body.AddForce(Force);
    body.AddTorque(Torque);
}

void ThrowBody::OnDrawGizmos() {
    Gizmos::SetColor(Color::Red());
    // Normalized, so the ray shows the direction of `Force` but not its strength: (0, 30, 40) is
    // drawn as (0, 0.6, 0.8).
    Gizmos::DrawRay(GetTransform().Position(), Force.Normalized());
}

void FacingBillboard::Describe(TypeBuilder<FacingBillboard>& type) {
    type.Base<Behaviour>();
    type.Field("ViewCamera", &FacingBillboard::ViewCamera);
}

void FacingBillboard::Start() {
    if (!ViewCamera) ViewCamera = Camera::Main();
}

void FacingBillboard::Update() {
    const Transform& view = ViewCamera->GetTransform();
    // Uses the camera's rotation and not its position, so the object stays parallel to the view
    // plane wherever it stands in the picture.
    GetTransform().SetRotation(Quaternion::LookRotation(-view.Forward(), view.Up()));
    GetTransform().Child(0).GetComponent<Renderer>()->OwnMaterial()->SetColor(Color::Clear());
}

}  // namespace game
