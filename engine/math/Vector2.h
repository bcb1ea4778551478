/*
 * Supplies two-component float arithmetic as a small value type, passed and returned by copy. The
 * free operators do the sums; LerpUnclamped is built on them, and Lerp clamps t before calling it.
 * Lengths build on one another: Dot feeds SqrMagnitude, that feeds Magnitude, and Normalized and
 * Distance use the result. kEpsilon is the shared threshold for a length too short to have a
 * direction and for two vectors near enough to be equal.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

/// A point or direction in the plane, most often on the screen.
struct Vector2 {
    float x = 0;
    float y = 0;

    static constexpr float kEpsilon = 1e-5f;

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }

    /// An axis out of range is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    // The squares overflow to infinity long before x or y does, so a vector can pass IsFinite and
    // still have an infinite length.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    /// Zero for a vector no longer than kEpsilon.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    /// Exact, where == is approximate.
    constexpr bool Equals(Vector2 other) const { return x == other.x && y == other.y; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b);
    /// t is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t);
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t);
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    /// Unsigned, in degrees; 90 when either is zero.
    static float Angle(Vector2 from, Vector2 to);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
// There is no guard here: s == 0 gives infinities or NaN, so test a doubtful divisor first, as
// Normalized does.
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& v, float s) { return v = v * s; }
constexpr Vector2& operator/=(Vector2& v, float s) { return v = v / s; }
/// Approximate: true when the two are less than kEpsilon apart.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // Comparing squares saves the root. The relation is not transitive: points 0.000006 apart give
    // 3.6e-11, under the limit of 1e-10, but two such steps in a line give 1.44e-10 and differ. A
    // NaN makes the result false, even for a vector against itself.
    return (a - b).SqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}

inline Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > kEpsilon ? *this / length : Zero();
}
inline float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
// A t outside [0, 1] extrapolates: from (0, 0) to (2, 4), t = 1.5 gives (3, 6).
constexpr Vector2 Vector2::LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
constexpr Vector2 Vector2::Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

}  // namespace engine
