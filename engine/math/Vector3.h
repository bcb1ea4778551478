#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// A point or direction in space: left-handed, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr float kEpsilon = 1e-5f;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 From(Vector2 xy, float z = 0) { return {xy.x, xy.y, z}; }

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
    /// An axis out of range is z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    /// Zero for a vector no longer than kEpsilon.
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }
    /// Exact, where == is approximate.
    constexpr bool Equals(Vector3 other) const { return x == other.x && y == other.y && z == other.z; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b);
    /// t is clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t);
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 Abs(Vector3 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Unsigned, in degrees; 90 when either is zero.
    static float Angle(Vector3 from, Vector3 to);
    /// The part of v along direction, which need not be of unit length; zero when direction is.
    static Vector3 Project(Vector3 v, Vector3 direction);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// Some unit vector at right angles to v.
    static Vector3 Perpendicular(Vector3 v);

    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    /// Turns the direction evenly and interpolates the length; t is clamped to [0, 1].
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    /// Turns by at most maxRadians and changes the length by at most maxLengthChange.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);
    /// See Mathf::SmoothDamp.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& v, float s) { return v = v * s; }
constexpr Vector3& operator/=(Vector3& v, float s) { return v = v / s; }
/// Approximate: true when the two are less than kEpsilon apart.
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}

inline Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > kEpsilon ? *this / length : Zero();
}
inline float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
constexpr Vector3 Vector3::LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
constexpr Vector3 Vector3::Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

}  // namespace engine
