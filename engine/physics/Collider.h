#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
struct Shape;

/// Where a ray met a collider.
struct RaycastHit {
    Ref<engine::Collider> Collider;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
};

/// What the collision callbacks are told.
struct Collision {
    Ref<engine::Collider> Collider;  ///< the other one
};

/// A volume that rays hit, bodies rest on and triggers notice.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger = false;  ///< reports what enters it, and stops nothing

    /// Of no size while the collider is disabled or its object inactive.
    Bounds WorldBounds() const;
    /// The nearest body at or above its object; null when there is none.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// Casts against this collider alone. A ray that starts inside does not hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::kInfinity);

    virtual Shape WorldShape() const = 0;

    void Awake() override;

private:
    friend class PhysicsWorld;

    std::size_t proxyIndex_ = 0;  ///< its place in the last step's list, if it was in it
};

/// A box that turns and scales with its object.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Center;
    Vector3 Size{1, 1, 1};

    Shape WorldShape() const override;
};

/// A sphere that grows with the largest of its object's three scales.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Vector3 Center;
    float Radius = 0.5f;

    Shape WorldShape() const override;
};

}  // namespace engine
