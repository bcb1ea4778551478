/*
 * Fetches the walker from its own object at the start, so the two components must sit together,
 * and triggers that walker's gesture when a touch ends.
 */
#include "game/mechanisms/targets/CharacterTapTarget.h"

#include "engine/Scripting.h"
#include "game/navigation/npcs/NpcWalker.h"

namespace game {

using namespace engine;

void CharacterTapTarget::Describe(TypeBuilder<CharacterTapTarget>& type) {
    type.Base<TouchTarget>();
    type.State("TargetWalker", &CharacterTapTarget::TargetWalker);
}

void CharacterTapTarget::Start() { TargetWalker = GetComponent<NpcWalker>(); }

void CharacterTapTarget::OnTouchEnded(const TouchRecord& /*touch*/) {
    Log::Info("A character was tapped", this);
    TargetWalker->TriggerGesture();
}

}  // namespace game
