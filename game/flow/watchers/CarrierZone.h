#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class CarrierWalker;
class NavBrushComponent;

/// Tells the scene's carrier how to idle while it touches this object's collider.
class CarrierZone : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CarrierZone>& type);

    bool AllowsIdleClipsCD = false;
    bool AllowsIdleClipB = false;
    bool TurnsIndicatorTo270 = false;
    bool TurnsIndicatorTo90 = false;

    engine::Ref<CarrierWalker> Carrier;
    bool Occupied = false;

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;
};

/// A check on a level's design: logs an error for as long as the carrier is on a brush that it should never reach.
class CarrierBrushAlarm : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CarrierBrushAlarm>& type);

    engine::Ref<NavBrushComponent> Brush;

    engine::Ref<CarrierWalker> Carrier;

    void Start() override;
    void Update() override;
};

}  // namespace game
