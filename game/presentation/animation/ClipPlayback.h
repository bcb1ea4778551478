#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
}  // namespace engine

namespace game {

/// Plays a clip from its start, or from its end when the speed is negative.
void PlayAtSpeed(engine::Animation& animation, std::string_view clip, float speed);
/// Ends in the first frame in which the animation is not playing.
engine::Routine WaitWhilePlaying(engine::Ref<engine::Animation> animation);

}  // namespace game
