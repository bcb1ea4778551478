/*
 * Turns collider components into world-space shapes and answers bounds and ray queries from them.
 * Awake enters each collider in the PhysicsWorld's list, which is where steps and ray casts find
 * it. WorldShape is built afresh from the transform on each call, so queries follow an object that
 * has just moved.
 */
#include "engine/physics/Collider.h"

#include "engine/Scripting.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// Unlike IsActiveAndEnabled, this holds already while a scene wakes.
bool IsPresent(const Collider& collider) {
    return collider.IsEnabled() && collider.GetGameObject().IsActiveInHierarchy();
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<Component>();
    type.Field("IsTrigger", &Collider::IsTrigger);
    type.Property("WorldBounds", &Collider::WorldBounds);
}

void Collider::Awake() { PhysicsWorld::Get().Colliders().Add(*this); }

Bounds Collider::WorldBounds() const {
    // An absent collider still yields a position, that of its object, with a size of zero.
    return IsPresent(*this) ? WorldShape().WorldBounds() : Bounds{GetTransform().Position(), {}};
}

Ref<Rigidbody> Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsPresent(*this)) return std::nullopt;
    const std::optional<ShapeHit> hit = WorldShape().Raycast(ray);
    // The shape is cast against without a limit and the distance checked afterwards; a hit at
    // exactly maxDistance counts.
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    return RaycastHit{this, ray.GetPoint(hit->distance), hit->normal, hit->distance};
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("Center", &BoxCollider::Center);
    type.Field("Size", &BoxCollider::Size);
}

Shape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    return Shape::Box(transform.TransformPoint(Center), transform.Rotation(),
                      Vector3::Scale(Size, transform.LossyScale()));
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("Center", &SphereCollider::Center);
    type.Field("Radius", &SphereCollider::Radius);
}

Shape SphereCollider::WorldShape() const {
    const Vector3 scale = Vector3::Abs(GetTransform().LossyScale());
    // Absolute values let a mirrored object keep a positive radius: scale (1, -3, 2) with Radius
    // 0.5 gives 1.5.
    return Shape::Sphere(GetTransform().TransformPoint(Center),
                         Radius * Mathf::Max(scale.x, Mathf::Max(scale.y, scale.z)));
}

}  // namespace engine
