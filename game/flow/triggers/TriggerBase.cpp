/*
 * Registers the trigger base under Behaviour and exposes OnTriggered, whose member pointer still
 * dispatches to a subclass's override.
 */
#include "game/flow/triggers/TriggerBase.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void TriggerBase::Describe(TypeBuilder<TriggerBase>& type) {
    type.Base<Behaviour>();
    type.Method("OnTriggered", &TriggerBase::OnTriggered);
}

}  // namespace game
