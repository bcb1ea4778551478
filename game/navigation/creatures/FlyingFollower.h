#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Trails another flyer at a distance. The whole chain keeps to planes across its leader's x axis as it was at the
/// start.
class FlyingFollower : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<FlyingFollower>& type);

    engine::Ref<FlyingFollower> Target;  ///< unset for the leader, which something else moves
    float PreferredDistance = 5;
    float Acceleration = 2;
    float MaxSpeed = 10;
    float TurnRate = 90;      ///< degrees a second
    float MaxRollRate = 720;  ///< degrees a second
    float BobPeriod = 4;      ///< varied by up to a fifth at the start
    float BobAmplitude = 0.5f;
    engine::Vector3 Heading;
    float Speed = 0;
    engine::Vector3 PlaneNormal;
    float Roll = 0;
    engine::Vector3 PlaneOrigin;
    float BobTime = 0;
    bool RollInitialized = false;

    /// Rolls, always the same way, until its back is up.
    void UpdateRoll(float deltaTime);

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;

private:
    const FlyingFollower& FindLeader() const;
    void Steer(float deltaTime);
    void Advance(float deltaTime);
};

}  // namespace game
