#pragma once

#include <string_view>

namespace engine {
class Animation;
}

namespace game {

/// Poses the objects as they are at the end of a clip that is playing.
void JumpToClipEnd(engine::Animation& animation, std::string_view clipName);

}  // namespace game
