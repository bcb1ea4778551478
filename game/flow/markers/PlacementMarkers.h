#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class NavBrushComponent;
class NpcWalker;
class PlayerCharacter;
class Walker;

/// Lets a script put the player on a brush, facing the way the marker does.
class PlayerPlacementMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PlayerPlacementMarker>& type);

    engine::Ref<NavBrushComponent> StartBrush;
    engine::Ref<PlayerCharacter> Player;

    void PlacePlayer();

    void OnDrawGizmos() override;
};

/// The same for an autonomous walker.
class NpcPlacementMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NpcPlacementMarker>& type);

    engine::Ref<NavBrushComponent> StartBrush;
    engine::Ref<NpcWalker> Npc;

    void Place();

    void OnDrawGizmos() override;
};

/// Has a walker look at it from the start.
class LookTargetMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LookTargetMarker>& type);

    engine::Ref<game::Walker> Walker;

    void Start() override;
    void OnDrawGizmos() override;
};

}  // namespace game
