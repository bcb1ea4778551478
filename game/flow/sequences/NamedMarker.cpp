/*
 * Registers a component without fields, which serves only to mark its object.
 */
#include "game/flow/sequences/NamedMarker.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void NamedMarker::Describe(TypeBuilder<NamedMarker>& type) { type.Base<Behaviour>(); }

}  // namespace game
