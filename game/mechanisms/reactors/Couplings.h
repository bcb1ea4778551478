#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class Rotator;
class TrackHandle;

/// Gears the rotator on its own object to another.
class CoupledRotators : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CoupledRotators>& type);

    engine::Ref<Rotator> Driver;
    float Ratio = 1;

    engine::Ref<Rotator> Driven;
    float DriverStart = 0;
    float DrivenStart = 0;
    bool Moving = false;

    /// Meshes the two as they stand now, so nothing jumps.
    void Couple();
    void Decouple() { SetEnabled(false); }

    void Start() override;
    void Update() override;

private:
    void SetMoving(bool moving);
};

/// Turns a rotator as a track slides along its main axis.
class PositionRotatorCoupling : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PositionRotatorCoupling>& type);

    engine::Ref<TrackHandle> Track;
    engine::Ref<game::Rotator> Rotator;
    float Ratio = 0;  ///< degrees per unit

    float RotatorStart = 0;
    engine::Vector3 TrackStart;

    void Start() override;
    void Update() override;
};

}  // namespace game
