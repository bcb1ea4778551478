#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class WanderArea;
class WanderAreaPlane;

/// Roams a wander area in slow curves, turning from its sides and keeping clear of the others. It steers by the frame.
class AmbientWanderer : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AmbientWanderer>& type);

    engine::Vector3 Heading{1, 0, 0};  ///< level, of unit length
    float Speed = 1;                   ///< varied by up to a tenth at the start
    float TurnRate = 10;               ///< degrees a second
    bool TurnClockwise = true;
    float AvoidDistance = 2;
    float SeparationRadius = 0.5f;
    float WanderWeight = 0.5f;
    float AvoidWeight = 0.01f;
    float SeparationWeight = 0.03f;
    engine::Ref<WanderArea> Area;  ///< the nearest above it, unless set
    engine::Vector3 LastPosition;

    engine::Vector3 Wander() const;
    /// Also bends the wander turn away from the side that pushes.
    engine::Vector3 Avoid();
    engine::Vector3 Separate() const;
    void Steer();

    void Start() override;
    void Update() override;

private:
    engine::Vector3 AvoidSide(const WanderAreaPlane& side);
};

}  // namespace game
