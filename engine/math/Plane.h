#pragma once

#include "engine/math/Ray.h"

namespace engine {

/// The points p with Dot(normal, p) + distance = 0. The constructors normalise the normal.
struct Plane {
    Vector3 normal;
    float distance = 0;

    Plane() = default;
    Plane(Vector3 facing, float offset) : normal(facing.Normalized()), distance(offset) {}
    Plane(Vector3 facing, Vector3 point) : normal(facing.Normalized()), distance(-Vector3::Dot(normal, point)) {}
    /// Faces the side from which the three points run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    /// Positive on the side that the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

    /// True when the plane lies ahead. Otherwise enter is still set: negative for a plane behind, 0 for a parallel one.
    bool Raycast(const Ray& ray, float& enter) const {
        const float approach = Vector3::Dot(ray.direction, normal);
        enter = Mathf::Approximately(approach, 0) ? 0 : -GetDistanceToPoint(ray.origin) / approach;
        return enter > 0;
    }
};

}  // namespace engine
