#include "engine/math/Vector2.h"

#include "engine/math/Vector3.h"

namespace engine {

float Vector2::Angle(Vector2 from, Vector2 to) { return Vector3::Angle(Vector3::From(from), Vector3::From(to)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(Vector3::From(current), Vector3::From(target), maxDistance).XY();
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return Vector3::ClampMagnitude(Vector3::From(v), maxLength).XY();
}

}  // namespace engine
