/*
 * Registers the hook's members by name and looks the hook up afresh at each notification, so one
 * added to the object later is found too.
 */
#include "game/frontend/analytics/TriggerHook.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void TriggerHook::Describe(TypeBuilder<TriggerHook>& type) {
    type.Base<Behaviour>();
    type.Field("Name", &TriggerHook::Name);
    type.Field("Enabled", &TriggerHook::Enabled);
    type.Method("Fire", &TriggerHook::Fire);
}

void TriggerHook::Notify(const Component& trigger) {
    if (const Ref<TriggerHook> hook = trigger.GetComponent<TriggerHook>()) hook->Fire();
}

}  // namespace game
