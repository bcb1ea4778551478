/*
 * Registers the one method that this list adds, through which a failure message runs the inherited
 * actions.
 */
#include "game/frontend/photo/ShareFailureActionList.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void ShareFailureActionList::Describe(TypeBuilder<ShareFailureActionList>& type) {
    type.Base<ActionListComponent>();
    type.Method("OnShareFailed", &ShareFailureActionList::OnShareFailed);
}

}  // namespace game
