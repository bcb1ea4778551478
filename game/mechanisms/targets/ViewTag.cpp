#include "game/mechanisms/targets/ViewTag.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void ViewTag::Describe(TypeBuilder<ViewTag>& type) { type.Base<Behaviour>(); }

}  // namespace game
