/*
 * Registers the base behaviour and a read-only preferred size, whose default of zero subclasses
 * override.
 */
#include "game/frontend/layout/LayoutTarget.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void LayoutTarget::Describe(TypeBuilder<LayoutTarget>& type) {
    type.Base<Behaviour>();
    type.Property("PreferredSize", &LayoutTarget::GetPreferredSize);
}

}  // namespace game
