#pragma once

#include "engine/math/Ray.h"

namespace engine {

struct Matrix4x4;

/// An axis-aligned box. Its surface belongs to it.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vector3 Extents() const { return size * 0.5f; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Adds amount to the size along each axis.
    void Expand(float amount) { size += Vector3::One() * amount; }
    /// The smallest axis-aligned box around this one after an affine transformation.
    Bounds Transformed(const Matrix4x4& matrix) const;

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    bool IntersectRay(const Ray& ray) const;
    /// On a hit, distance is where the ray enters: negative when it starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
