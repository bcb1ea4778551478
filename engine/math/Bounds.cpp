#include "engine/math/Bounds.h"

#include "engine/math/Matrix4x4.h"

namespace engine {

void Bounds::Encapsulate(Vector3 point) { *this = MinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = MinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Bounds result{matrix.MultiplyPoint3x4(center), {}};
    for (int axis = 0; axis < 3; ++axis) result.size += Vector3::Abs(matrix.GetColumn(axis).XYZ() * size[axis]);
    return result;
}

bool Bounds::Contains(Vector3 point) const { return Intersects({point, {}}); }

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = Vector3::Max(Min(), other.Min());
    const Vector3 high = Vector3::Min(Max(), other.Max());
    return low.x <= high.x && low.y <= high.y && low.z <= high.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Max(Min(), Vector3::Min(Max(), point)); }

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 low = Min() - ray.origin;
    const Vector3 high = Max() - ray.origin;
    float enter = -Mathf::kInfinity;
    float leave = Mathf::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (low[axis] > 0 || high[axis] < 0) return false;
            continue;
        }
        enter = Mathf::Max(enter, Mathf::Min(low[axis] / speed, high[axis] / speed));
        leave = Mathf::Min(leave, Mathf::Max(low[axis] / speed, high[axis] / speed));
    }
    const bool hit = enter <= leave && leave >= 0;
    if (hit) distance = enter;
    return hit;
}

}  // namespace engine
