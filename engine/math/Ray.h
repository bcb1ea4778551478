#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A half-line. The constructor normalises the direction, so distances along it are world units.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(Vector3 from, Vector3 along) : origin(from), direction(along.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
