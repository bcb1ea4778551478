/*
 * Asks the graphics side on waking to watch the visibility of the object's renderer; an object
 * without one skips this.
 */
#include "game/devtools/checks/CallbackListener.h"

#include "engine/Scripting.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/renderers/Renderer.h"

namespace game {

void CallbackListener::Describe(engine::TypeBuilder<CallbackListener>& type) { type.Base<engine::Behaviour>(); }

void CallbackListener::Awake() {
    if (const auto renderer = GetComponent<engine::Renderer>()) engine::Graphics::WatchVisibility(*renderer);
}

}  // namespace game
