/*
 * Small operations on an Animation: starting clips, jumping to a clip's end and waiting for
 * playback to stop.
 */
#include "game/flow/sequences/ClipPlayback.h"

#include "engine/animation/Animation.h"

namespace game {

using namespace engine;

void PlayAsDefault(Animation& animation, Ref<AnimationClip> clip) {
    animation.Clip = clip;
    animation.Play();
}

void PlayAtSpeed(Animation& animation, std::string_view clipName, float speed) {
    // The state is dereferenced at once, so the animation must have one under this name.
    AnimationState& state = *animation.GetState(clipName);
    state.Speed = speed;
    // A clip 2 long played at speed -1 starts at 2 and runs back to 0; at speed 1 or 0 it starts
    // at 0.
    state.Time = speed < 0 ? state.Length() : 0;
    animation.Play(clipName);
}

void PlayAtSpeed(Animation& animation, float speed) { PlayAtSpeed(animation, animation.Clip->GetName(), speed); }

void JumpToClipEnd(Animation& animation, std::string_view clipName) {
    animation.GetState(clipName)->SetNormalizedTime(1);
    // Setting the time does not itself pose the objects; sampling applies it now.
    animation.Sample();
}

Routine WaitWhilePlaying(Ref<Animation> animation) {
    while (animation->IsPlaying()) co_yield NextFrame;
}

}  // namespace game
