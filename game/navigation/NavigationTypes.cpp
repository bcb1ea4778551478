/*
 * Adds the component types of navigation to the engine's type registry in a single call, grouped
 * by topic: brushes and their barriers, connectors, creatures, walkers and non-player characters.
 * Nothing is kept here; the result lives in the registry that the caller passes in. A new
 * component needs both its header above and an `Add` line below.
 */
#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBarriers.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/brushes/NavDisableBox.h"
#include "game/navigation/connectors/PathConnector.h"
#include "game/navigation/connectors/PlayerNodeMarker.h"
#include "game/navigation/creatures/AmbientWanderer.h"
#include "game/navigation/creatures/BallReset.h"
#include "game/navigation/creatures/FlyingFollower.h"
#include "game/navigation/creatures/LookAtPlayer.h"
#include "game/navigation/creatures/PlayerGestureHint.h"
#include "game/navigation/creatures/RigidbodyWatcher.h"
#include "game/navigation/creatures/ScriptedWalker.h"
#include "game/navigation/creatures/WanderArea.h"
#include "game/navigation/npcs/CarrierWalker.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/navigation/npcs/WalkerMarkers.h"
#include "game/navigation/walkers/CharacterMeshStrip.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/navigation/walkers/Walker.h"

namespace game {

void RegisterNavigationTypes(engine::TypeRegistry& types) {
    // Components, by topic.
    types.Add<NavManager>();
    types.Add<NavBrushComponent>();
    // Connection points hold the ends of the links that `NavManager::IsConnected` measures on
    // screen.
    types.Add<NavConnectionPoint>();
    types.Add<NavBlocker>();
    // `NavManager::NumberGroups` looks these up in the scene and copies each one's number to the
    // brushes beneath it.
    types.Add<NavGroup>();
    types.Add<NavDisableBox>();

    types.Add<PathConnector>();
    types.Add<PathConnectorBinder>();
    types.Add<PlayerNodeMarker>();

    // Creatures
    types.Add<BallReset>();
    types.Add<AmbientWanderer>();
    types.Add<FlyingFollower>();
    types.Add<LookAtPlayer>();
    types.Add<PlayerGestureHint>();
    types.Add<RigidbodyWatcher>();
    types.Add<ScriptedWalker>();
    types.Add<WanderArea>();
    types.Add<WanderAreaPlane>();

    // Walkers
    types.Add<PlayerCharacter>();
    // `NavManager::NotifyWalkers` looks walkers up by this type to tell them that navigation is
    // ready.
    types.Add<Walker>();
    types.Add<CharacterMeshStrip>();

    types.Add<NpcWalker>();
    types.Add<NpcWalkerCache>();
    types.Add<CarrierWalker>();
    types.Add<CarrierWalkerSpawn>();
    types.Add<WalkToPoint>();
}

}  // namespace game
