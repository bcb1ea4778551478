/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "game/flow/markers/RegionMarker.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void RegionMarker::Describe(TypeBuilder<RegionMarker>& type) { type.Base<Behaviour>(); }

}  // namespace game
