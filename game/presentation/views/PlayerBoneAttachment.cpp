/*
 * Hangs the object on a bone of the player's figure and remembers its former parent for `Detach`,
 * which therefore has to come after `AttachToPlayer`.
 */
#include "game/presentation/views/PlayerBoneAttachment.h"

#include "engine/Scripting.h"
#include "game/flow/level/LevelController.h"

namespace game {

using namespace engine;

void PlayerBoneAttachment::Describe(TypeBuilder<PlayerBoneAttachment>& type) {
    type.Base<Behaviour>();
    type.State("OriginalParent", &PlayerBoneAttachment::OriginalParent);
    type.Method("AttachToPlayer", &PlayerBoneAttachment::AttachToPlayer);
    type.Method("Detach", &PlayerBoneAttachment::Detach);
}

void PlayerBoneAttachment::AttachToPlayer() {
    Transform& bone = *LevelController::get_PlayerObject()->GetTransform().Find(kBonePath);
    Log::Info(Format("Attaching to {}", bone), bone);

    Transform& own = GetTransform();
    // On a second call the parent is already the bone; recording that would make `Detach` leave
    // the object on the head.
    if (own.Parent() != &bone) OriginalParent = own.Parent();
    own.SetParent(bone);
    // Both values are relative to the new parent, so they follow `SetParent`.
    own.SetLocalRotation(Quaternion::Identity());
    own.SetLocalPosition(Vector3::Zero());
}

}  // namespace game
