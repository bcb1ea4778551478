/*
 * Switches an object on and off on request, and ends a navigation move after each switch if the
 * object holds brushes. Start settles the target, its first state and whether it has brushes, and
 * the later calls rely on all three.
 */
#include "game/flow/activation/ObjectActivator.h"

#include "engine/Scripting.h"
#include "game/PhaseOrder.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

void ObjectActivator::Describe(TypeBuilder<ObjectActivator>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Start, PhaseOrder::kStartActivators);
    type.Field("Target", &ObjectActivator::Target);
    type.Field("ActiveAtStart", &ObjectActivator::ActiveAtStart);
    type.State("HasBrushes", &ObjectActivator::HasBrushes);
    type.Method("Activate", &ObjectActivator::Activate);
    type.Method("ActivateLogged", &ObjectActivator::ActivateLogged);
    type.Method("Deactivate", &ObjectActivator::Deactivate);
}

void ObjectActivator::Start() {
    if (!Target) Target = GetGameObject();
    // This replaces whatever state the object had in the scene.
    Target->SetActive(ActiveAtStart);
    // A walkway hidden at start still needs a relink when it is shown.
    HasBrushes = static_cast<bool>(Target->GetComponentInChildren<NavBrushComponent>(Search::IncludeInactive));
}

void ObjectActivator::Activate() { SetTargetActive(true); }

void ObjectActivator::ActivateLogged() {
    Log::Info("Activating an object", this);
    Activate();
}

void ObjectActivator::Deactivate() { SetTargetActive(false); }

void ObjectActivator::SetTargetActive(bool active) {
    if (Target) Target->SetActive(active);
    // HasBrushes is false until Start has run, so an earlier call switches the object without
    // ending a move. The call comes after SetActive so that navigation meets the new state.
    if (HasBrushes) LevelController::get_NavManager()->EndMove();
}

}  // namespace game
