/*
 * Looks the clip up first, so that an animation without it plays on undisturbed, and rewinds a
 * match so that it starts afresh.
 */
#include "game/mechanisms/handles/LockClips.h"

#include "engine/animation/Animation.h"

namespace game::LockClips {

using namespace engine;

void PlayAnimations(GameObject& root, const char* clip) {
    for (const Ref<Animation>& animation : root.GetComponentsInChildren<Animation>()) {
        const Ref<AnimationState> state = animation->GetState(clip);
        if (!state) continue;
        animation->Stop();
        state->Time = 0;
        animation->Play(clip);
    }
}

}  // namespace game::LockClips
