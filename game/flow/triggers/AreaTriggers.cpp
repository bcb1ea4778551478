/*
 * Polls each frame whether tracked positions lie within a collider's world bounds and reacts on
 * entry. A flag remembers that the entry was handled, so staying inside does not fire again; hooks
 * and the linked flag build on the same OnTriggered call.
 */
#include "game/flow/triggers/AreaTriggers.h"

#include "engine/Scripting.h"
#include "engine/core/types/Values.h"
#include "engine/graphics/Gizmos.h"
#include "engine/physics/Collider.h"
#include "game/flow/level/LevelController.h"

namespace game {

using namespace engine;

void AreaTrigger::Describe(TypeBuilder<AreaTrigger>& type) {
    type.Base<TriggerBase>();
    type.Field("Sequence", &AreaTrigger::Sequence);
    type.Field("Tracked", &AreaTrigger::Tracked);
    type.Field("Others", &AreaTrigger::Others);
    type.Field("IsTriggered", &AreaTrigger::IsTriggered);
    type.Field("Rearms", &AreaTrigger::Rearms);
    type.Method("Trigger", &AreaTrigger::Trigger);
}

void AreaTrigger::Start() {
    // The player is only the default when neither Tracked nor Others is set.
    if (!Tracked && Others.empty()) Tracked = LevelController::get_PlayerObject()->GetTransform();
}

void AreaTrigger::Update() {
    const Bounds bounds = GetComponent<Collider>()->WorldBounds();
    bool anyInside = false;
    const auto test = [&](const Transform& tracked) {
        if (!bounds.Contains(tracked.Position())) return;
        // OnTriggered sets IsTriggered, so a second transform inside during the same frame does
        // not fire it again.
        if (!IsTriggered) OnTriggered();
        anyInside = true;
    };
    if (Tracked) test(*Tracked);
    for (const Ref<Transform>& other : Others) test(*other);

    // With two transforms inside, one leaving keeps the trigger spent; it rearms only once both
    // are out.
    if (Rearms && !anyInside) IsTriggered = false;
}

// Does not test IsTriggered, so a script can fire it repeatedly. The flag is set before the hooks
// run, so they already see it as triggered.
void AreaTrigger::Trigger() {
    IsTriggered = true;
    OnFiredFirst();
    OnFiredSecond();
    Sequence.StartOn(*this);
}

void AreaTrigger::OnDrawGizmos() { Gizmos::DrawIcon(GetTransform().Position(), GizmoIcon); }

void LinkedFlagAreaTrigger::Describe(TypeBuilder<LinkedFlagAreaTrigger>& type) {
    type.Base<AreaTrigger>();
    type.Field("Linked", &LinkedFlagAreaTrigger::Linked);
    type.Field("Flag", &LinkedFlagAreaTrigger::Flag);
}

// Hangs on OnTriggered, so a script that calls Trigger directly leaves the linked flag alone.
void LinkedFlagAreaTrigger::OnTriggered() {
    AreaTrigger::OnTriggered();
    NumberBinding(*Linked, Flag).Set(1);
}

void ColliderEnterTrigger::Describe(TypeBuilder<ColliderEnterTrigger>& type) {
    type.Base<TriggerBase>();
    type.Field("Tracked", &ColliderEnterTrigger::Tracked);
    type.Field("Inside", &ColliderEnterTrigger::Inside);
}

void ColliderEnterTrigger::Update() {
    if (!GetComponent<Collider>()->WorldBounds().Contains(Tracked->Position())) {
        Inside = false;
    } else if (!Inside) {
        OnTriggered();
    }
}

void ColliderEnterTrigger::OnTriggered() {
    // An override must call this base method, or Inside stays false and Update reports an entry on
    // every frame spent inside.
    Inside = true;
    OnEnteredFirst();
    OnEnteredSecond();
}

}  // namespace game
