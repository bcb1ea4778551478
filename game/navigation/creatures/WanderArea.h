#pragma once

#include <vector>

#include "engine/math/Plane.h"
#include "engine/scene/Behaviour.h"

namespace game {

class AmbientWanderer;

/// One side of a wander area: a rectangle in its object's x-y plane, with z pointing inward.
class WanderAreaPlane : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<WanderAreaPlane>& type);

    engine::Vector2 Size{1, 1};
    bool SoftEdges = false;  ///< the push fades out for those that are heading past either end
    engine::Plane Plane;

    const engine::Plane& get_Plane() const { return Plane; }
    void RefreshPlane();

    void Start() override { RefreshPlane(); }
    void OnDrawGizmos() override;
};

/// A level area that gathers the wanderers and the sides below its object.
class WanderArea : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<WanderArea>& type);

    std::vector<engine::Ref<AmbientWanderer>> Wanderers;
    std::vector<engine::Ref<WanderAreaPlane>> Planes;
    engine::Vector3 StartPosition;

    const std::vector<engine::Ref<AmbientWanderer>>& get_Wanderers() const { return Wanderers; }
    const std::vector<engine::Ref<WanderAreaPlane>>& get_Planes() const { return Planes; }

    void Start() override;
    void Update() override;
};

}  // namespace game
