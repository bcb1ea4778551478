#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

/// Makes a clip the animation's default one, and plays it.
void PlayAsDefault(engine::Animation& animation, engine::Ref<engine::AnimationClip> clip);
/// Plays a clip from its start, or from its end when the speed is negative.
void PlayAtSpeed(engine::Animation& animation, std::string_view clipName, float speed);
/// The same for the default clip.
void PlayAtSpeed(engine::Animation& animation, float speed);
/// Poses the objects as they are at the end of a clip that is playing.
void JumpToClipEnd(engine::Animation& animation, std::string_view clipName);
/// Ends in the first frame in which the animation is not playing.
engine::Routine WaitWhilePlaying(engine::Ref<engine::Animation> animation);

}  // namespace game
