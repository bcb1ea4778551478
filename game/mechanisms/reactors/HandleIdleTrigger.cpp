/*
 * Watches a level's rotator and acts on whether it turns or rests. `Update` deals with the player,
 * and only while armed; `LateUpdate` deals with the clones, armed or not. Each has its own flag so
 * as to act once: `PlayerStopped` for a turn, `CloneStarted` for a rest. Locking the colliders is
 * separate and happens only on request.
 */
#include "game/mechanisms/reactors/HandleIdleTrigger.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/mechanisms/targets/ViewTag.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/presentation/animation/CloneAnimator.h"
#include "game/presentation/views/ViewSwitch.h"

namespace game {

using namespace engine;

namespace {

/// The variant on show stands at the origin; the others are parked far away.
constexpr float kShownRadius = 1;

}  // namespace

void HandleIdleTrigger::Describe(TypeBuilder<HandleIdleTrigger>& type) {
    type.Base<TriggerBase>();
    type.Field("Root", &HandleIdleTrigger::Root);
    type.Field("Armed", &HandleIdleTrigger::Armed);
    type.Field("Clones", &HandleIdleTrigger::Clones);
    type.Field("ViewSwitch", &HandleIdleTrigger::ViewSwitch);
    type.State("Rotator", &HandleIdleTrigger::Rotator);
    type.State("Colliders", &HandleIdleTrigger::Colliders);
    type.State("PlayerStopped", &HandleIdleTrigger::PlayerStopped);
    type.State("CollidersLocked", &HandleIdleTrigger::CollidersLocked);
    type.State("CloneStarted", &HandleIdleTrigger::CloneStarted);
    type.Method("Arm", &HandleIdleTrigger::Arm);
    type.Method("Disarm", &HandleIdleTrigger::Disarm);
    type.Method("LockColliders", &HandleIdleTrigger::LockColliders);
    type.Method("UnlockColliders", &HandleIdleTrigger::UnlockColliders);
}

// The rotator found here is used in every frame, so `Root` must hold one.
void HandleIdleTrigger::Start() {
    Colliders = Root->GetComponentsInChildren<Collider>();
    Rotator = Root->GetComponentInChildren<game::Rotator>();
}

void HandleIdleTrigger::Update() {
    const bool idle = Rotator->get_IsIdle();
    // Cleared in every frame at rest, so the flag limits the stops to one only while the level
    // turns. A side that faces away stops the player again in each frame.
    if (idle) PlayerStopped = false;
    if (!Armed || PlayerStopped) return;
    if (!idle) return StopPlayer("Stopping the player: the level is turning", *this);

    // Without a view switch, or until the level has it find the player's side, only the turning stops him.
    if (!ViewSwitch) return;
    const Ref<Transform> variant = ViewSwitch->get_PlayerVariant();
    if (!variant) return;
    const Vector3 facing = ViewTag::PivotOf(*variant).Forward();
    // Zero or more means that the side points the way the camera looks, or is edge-on to it; a
    // side that faces the viewer gives a negative value.
    if (Vector3::Dot(facing, Camera::Main()->GetTransform().Forward()) >= 0) {
        StopPlayer("Stopping the player: that side faces away", *variant);
    }
}

void HandleIdleTrigger::LateUpdate() {
    if (!Rotator->get_IsIdle()) {
        // Turning rearms the start. At rest it stays armed until the first clone is active in the
        // scene, so clones that appear late still get their animation.
        CloneStarted = false;
    } else if (!CloneStarted && !Clones.empty() && Clones.front()->GetGameObject().IsActiveInHierarchy()) {
        CloneAnimator& clone = ChooseClone();
        clone.StartCoroutine(clone.Begin());
        CloneStarted = true;
    }
}

// Reaches just the colliders that `Start` collected; before that it sets only the flag.
void HandleIdleTrigger::SetCollidersLocked(bool locked) {
    CollidersLocked = locked;
    for (const Ref<Collider>& collider : Colliders) collider->SetEnabled(!locked);
}

void HandleIdleTrigger::StopPlayer(const char* reason, const Object& context) {
    Log::Info(reason, context);
    PlayerStopped = true;
    LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>()->Stop();
}

// The clone's grandparent is what gets parked or shown. If none is near the origin the first clone
// is taken, so the list must not be empty, which `LateUpdate` checks.
CloneAnimator& HandleIdleTrigger::ChooseClone() const {
    for (const Ref<CloneAnimator>& clone : Clones) {
        if (clone->GetTransform().Parent()->Parent()->Position().Magnitude() < kShownRadius) return *clone;
    }
    return *Clones.front();
}

}  // namespace game
