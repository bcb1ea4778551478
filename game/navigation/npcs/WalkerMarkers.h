#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class CarrierWalker;
class NavBrushComponent;
class NpcWalker;
class TapToWalk;

/// Something that a script can have every autonomous walker look at.
class NpcWalkerCache : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NpcWalkerCache>& type);

    std::vector<engine::Ref<NpcWalker>> Walkers;

    void Collect();
    void LookHere();

    void Start() override { Collect(); }
    void OnDrawGizmos() override;
};

/// Where a script can put a carrier, facing as this object does.
class CarrierWalkerSpawn : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CarrierWalkerSpawn>& type);

    engine::Ref<NavBrushComponent> Brush;
    engine::Ref<CarrierWalker> Carrier;  ///< default: the scene's

    void PlaceCarrier();

    void Start() override;
    void OnDrawGizmos() override;
};

/// Where a script can send the player. Taps are ignored until the player is there, however long the way stays shut.
class WalkToPoint : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<WalkToPoint>& type);

    engine::Ref<NavBrushComponent> Brush;  ///< default: the one on this object
    engine::Ref<TapToWalk> TapControl;
    bool Active = false;

    void Walk();

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;
};

}  // namespace game
