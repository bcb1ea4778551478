/*
 * Starts a clip at a signed speed, and lets a coroutine wait, frame by frame, for an animation to
 * end.
 */
#include "game/presentation/animation/ClipPlayback.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"

namespace game {

using namespace engine;

void PlayAtSpeed(Animation& animation, std::string_view clip, float speed) {
    AnimationState& state = *animation.GetState(clip);
    state.Speed = speed;
    // Backward play has to begin at the end: a two-second clip at speed -1 runs from 2 down to 0.
    state.Time = speed < 0 ? state.Length() : 0;
    animation.Play(clip);
}

Routine WaitWhilePlaying(Ref<Animation> animation) {
    while (animation->IsPlaying()) co_yield NextFrame;
}

}  // namespace game
