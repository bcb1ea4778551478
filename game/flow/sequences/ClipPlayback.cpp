#include "game/flow/sequences/ClipPlayback.h"

#include "engine/animation/Animation.h"

namespace game {

using namespace engine;

void JumpToClipEnd(Animation& animation, std::string_view clipName) {
    animation.GetState(clipName)->SetNormalizedTime(1);
    animation.Sample();
}

}  // namespace game
