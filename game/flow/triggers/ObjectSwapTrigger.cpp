/*
 * Keeps two objects in opposite active states and starts or stops optional particles along with
 * them. Nothing is applied at start, so until the first TurnOn or TurnOff the objects stay as they
 * were set up, whatever IsOn says.
 */
#include "game/flow/triggers/ObjectSwapTrigger.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/ParticleSystem.h"

namespace game {

using namespace engine;

void ObjectSwapTrigger::Describe(TypeBuilder<ObjectSwapTrigger>& type) {
    type.Base<TriggerBase>();
    type.Field("IsOn", &ObjectSwapTrigger::IsOn);
    type.Field("OnObject", &ObjectSwapTrigger::OnObject);
    type.Field("OffObject", &ObjectSwapTrigger::OffObject);
    type.Field("Particles", &ObjectSwapTrigger::Particles);
    type.Method("TurnOn", &ObjectSwapTrigger::TurnOn);
    type.Method("TurnOff", &ObjectSwapTrigger::TurnOff);
}

void ObjectSwapTrigger::TurnOn() {
    Swap(true);
    if (Particles) Particles->Play();
}

void ObjectSwapTrigger::TurnOff() {
    Swap(false);
    if (Particles) Particles->Stop();
}

// IsOn changes together with the objects because AllSwapsTrigger reads it to decide whether the
// swap counts as on.
void ObjectSwapTrigger::Swap(bool on) {
    IsOn = on;
    OnObject->SetActive(on);
    OffObject->SetActive(!on);
}

}  // namespace game
