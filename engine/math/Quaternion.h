#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation; the identity by default. Angles are in degrees.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {}; }
    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    /// The axis need not be of unit length; a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Points z along forward, with y as near to up as it can be. A zero forward gives the identity, and one parallel
    /// to up the shortest turn from z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest turn from one direction to another; the identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each in [0, 360). Looking straight up or down, the whole turn is reported about y.
    Vector3 EulerAngles() const;
    /// The identity for a quaternion of no length.
    Quaternion Normalized() const;
    /// Exact, where == is approximate.
    constexpr bool Equals(Quaternion other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }

    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// In [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    /// Takes the shorter way round and normalises; t is clamped to [0, 1].
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    /// Like Lerp, at an even angular speed.
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

/// The rotation b followed by a.
Quaternion operator*(Quaternion a, Quaternion b);
inline Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
Vector3 operator*(Quaternion rotation, Vector3 v);
/// Approximate, to about a sixth of a degree. A quaternion and its negation differ.
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 0.999999f; }

}  // namespace engine
