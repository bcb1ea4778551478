/*
 * Turns the handle's held flag into light each frame: full glow at once while held, then one fade
 * step per frame.
 */
#include "game/mechanisms/handles/HeldGlow.h"

#include "engine/Scripting.h"
#include "game/mechanisms/handles/DragHandle.h"

namespace game {

using namespace engine;

void HeldGlow::Describe(TypeBuilder<HeldGlow>& type) {
    type.Base<Behaviour>();
    type.Field("Handle", &HeldGlow::Handle);
}

void HeldGlow::Update() {
    if (Handle->IsHeld) {
        Handle->GlowOn();
    } else {
        Handle->GlowFadeOut();
    }
}

}  // namespace game
