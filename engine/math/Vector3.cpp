/*
 * Carries out the vector operations that need angles, projections or motion over time. Slerp and
 * RotateTowards split a vector into direction and length, turn the direction through an Arc and
 * change the length separately; when either vector has no direction they move in a straight line
 * instead. Perpendicular rests on ProjectOnPlane, and that on Project. SmoothDamp keeps its state
 * between calls in the caller's velocity.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

/// The shortest turn between two unit directions. Opposite ones turn about any perpendicular.
struct Arc {
    Arc(Vector3 from, Vector3 to) {
        const Vector3 cross = Vector3::Cross(from, to);
        const float sine = cross.Magnitude();
        // Parallel and opposite directions have a cross product near zero, which gives no usable
        // axis.
        axis = sine > Vector3::kEpsilon ? cross / sine : Vector3::Perpendicular(from);
        // Atan2 covers 0 to pi and stays accurate near both ends, where an arc cosine loses
        // digits.
        radians = Mathf::Atan2(sine, Vector3::Dot(from, to));
    }

    Vector3 Turn(Vector3 v, float byRadians) const {
        return Quaternion::AngleAxis(byRadians * Mathf::kRad2Deg, axis) * v;
    }

    Vector3 axis;
    float radians;
};

}  // namespace

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Rounding can push the dot product of two unit vectors just past 1, where the arc cosine is
    // NaN.
    return Mathf::Acos(Mathf::Clamp(Dot(from.Normalized(), to.Normalized()), -1.0f, 1.0f)) * Mathf::kRad2Deg;
}

Vector3 Vector3::Project(Vector3 v, Vector3 direction) {
    const float sqrLength = direction.SqrMagnitude();
    // Dividing by the squared length makes up for a direction that is not of unit length: (3, 4,
    // 0) on (2, 0, 0) gives (2, 0, 0) * 6 / 4 = (3, 0, 0).
    return sqrLength < Mathf::kEpsilon ? Zero() : direction * Dot(v, direction) / sqrLength;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

Vector3 Vector3::Perpendicular(Vector3 v) {
    // Level directions get the vertical, so that a half turn between two of them keeps an object upright.
    const Vector3 direction = v.Normalized();
    // The hint must not be nearly parallel to the direction, or its projection would shrink to
    // nothing.
    const Vector3 hint = Mathf::Abs(direction.y) < 0.9f ? Up() : Right();
    return ProjectOnPlane(hint, direction).Normalized();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 offset = target - current;
    const float distance = offset.Magnitude();
    // The test for zero matters when maxDistance is negative; without it, equal points would
    // divide by zero.
    return distance <= maxDistance || distance == 0 ? target : current + offset / distance * maxDistance;
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    if (fromLength <= kEpsilon || toLength <= kEpsilon) return Lerp(from, to, t);

    const Arc arc(from / fromLength, to / toLength);
    // Halfway from (1, 0, 0) to (0, 0, 3) is 45 degrees round, with length 2.
    return arc.Turn(from / fromLength, arc.radians * Mathf::Clamp01(t)) * Mathf::Lerp(fromLength, toLength, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength <= kEpsilon || targetLength <= kEpsilon) return MoveTowards(current, target, maxLengthChange);

    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const Arc arc(from, to);
    const Vector3 direction = arc.radians <= maxRadians ? to : arc.Turn(from, maxRadians);
    return direction * Mathf::MoveTowards(currentLength, targetLength, maxLengthChange);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = Mathf::Max(Mathf::kMinSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float decay = Mathf::SpringDecay(omega * deltaTime);
    // The spring feels at most this much offset, which limits the speed: maxSpeed 10 and
    // smoothTime 0.5 allow 5 units.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const Vector3 next = (current - offset) + (offset + drift) * decay;

    // A positive product means that next lies beyond target as seen from current. The move then
    // ends on target, at rest.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = Zero();
    return target;
}

}  // namespace engine
