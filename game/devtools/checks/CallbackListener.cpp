#include "game/devtools/checks/CallbackListener.h"

#include "engine/Scripting.h"

namespace game {

void CallbackListener::Describe(engine::TypeBuilder<CallbackListener>& type) { type.Base<engine::Behaviour>(); }

}  // namespace game
