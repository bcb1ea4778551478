#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"

namespace engine {

/// Where a ray meets a shape.
struct ShapeHit {
    float distance = 0;
    Vector3 normal;
};

/// A place where two shapes touch, or nearly do.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;        ///< from the first shape towards the second
    float separation = 0;  ///< negative where they overlap
};

/// A collider's volume in world space: a sphere or a turned box.
struct Shape {
    enum class Kind { Sphere, Box };

    Kind kind = Kind::Sphere;
    Vector3 center;
    Vector3 halfSize;  ///< a sphere has its radius in all three
    std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};

    static Shape Sphere(Vector3 center, float radius);
    static Shape Box(Vector3 center, Quaternion rotation, Vector3 size);

    float Radius() const { return halfSize.x; }
    Vector3 Axis(int index) const { return axes[static_cast<std::size_t>(index)]; }
    /// Between world directions and the shape's own axes.
    Vector3 ToLocal(Vector3 direction) const;
    Vector3 ToWorld(Vector3 direction) const;
    /// Half the length of the shape's shadow on a unit direction.
    float Reach(Vector3 direction) const;
    Bounds WorldBounds() const;

    /// A ray that starts inside does not hit.
    std::optional<ShapeHit> Raycast(const Ray& ray) const;

    bool operator==(const Shape&) const = default;
};

/// Appends the points at which a and b are no more than margin apart.
void FindContacts(const Shape& a, const Shape& b, float margin, std::vector<ContactPoint>& contacts);

}  // namespace engine
