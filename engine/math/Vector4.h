/*
 * Treats x, y, z and w alike in arithmetic, lengths and comparisons, and leaves the meaning of w
 * to the caller. From and XYZ convert from and to Vector3. Dot leads to SqrMagnitude and
 * Magnitude, and these to Normalized and Distance, so w counts in each of them. Lerp clamps t and
 * hands over to LerpUnclamped, which blends w like the rest.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// Four numbers: a homogeneous point, a plane's coefficients or a shader's vector.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static constexpr float kEpsilon = 1e-5f;

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }
    // With w left at 0 the result behaves as a direction, which a translation matrix does not
    // move. Pass 1 for a point.
    static constexpr Vector4 From(Vector3 xyz, float w = 0) { return {xyz.x, xyz.y, xyz.z, w}; }

    // Drops w without dividing by it. A projected point needs the division first: (2, 4, 6, 2) / 2
    // is (1, 2, 3, 1), and its XYZ is (1, 2, 3).
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    /// An axis out of range is w.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    /// Zero for a vector no longer than kEpsilon.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }
    /// Exact, where == is approximate.
    constexpr bool Equals(Vector4 other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static float Distance(Vector4 a, Vector4 b);
    /// t is clamped to [0, 1].
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t);
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t);
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
// Subtracting two points whose w is 1 leaves w at 0, so the difference is a direction.
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& v, float s) { return v = v * s; }
// s is a copy, so v /= v.w divides all four components by the old w.
constexpr Vector4& operator/=(Vector4& v, float s) { return v = v / s; }
/// Approximate: true when the two are less than kEpsilon apart.
constexpr bool operator==(Vector4 a, Vector4 b) {
    // The difference in w counts too: the same x, y and z with w 0 and w 1 are unequal.
    return (a - b).SqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}

inline Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    // The length includes w, so this does not give a plane a unit normal: (0, 3, 0, 4) becomes (0,
    // 0.6, 0, 0.8), whose normal has length 0.6.
    return length > kEpsilon ? *this / length : Zero();
}
inline float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
constexpr Vector4 Vector4::LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
constexpr Vector4 Vector4::Lerp(Vector4 from, Vector4 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

}  // namespace engine
