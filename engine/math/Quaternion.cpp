#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// Conversions to and from angles go through double, so that an angle that was set reads back as it was written.
constexpr double kDegreesPerRadian = 57.29577951308232;

glm::dvec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
glm::dquat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }

Quaternion FromGlm(const glm::dquat& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

glm::dquat Turn(float degrees, const glm::dvec3& unitAxis) {
    return glm::angleAxis(degrees / kDegreesPerRadian, unitAxis);
}

/// Into [0, 360), where rounding noise about 0 is 0 and not almost a full turn.
float ToPositiveDegrees(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = radians * kDegreesPerRadian;
    if (std::abs(degrees) < kNoise) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    return FromGlm(Turn(degrees.y, {0, 1, 0}) * Turn(degrees.x, {1, 0, 0}) * Turn(degrees.z, {0, 0, 1}));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (axis == Vector3::Zero()) return Identity();
    return FromGlm(Turn(degrees, glm::normalize(ToGlm(axis))));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    const Vector3 x = Vector3::Cross(up.Normalized(), z).Normalized();
    if (x == Vector3::Zero()) return FromToRotation(Vector3::Forward(), z);
    const glm::dmat3 axes(ToGlm(x), ToGlm(Vector3::Cross(z, x)), ToGlm(z));
    return FromGlm(glm::normalize(glm::quat_cast(axes)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    if (from == Vector3::Zero() || to == Vector3::Zero()) return Identity();
    const glm::dvec3 a = glm::normalize(ToGlm(from));
    const glm::dvec3 b = glm::normalize(ToGlm(to));
    const double cosine = glm::dot(a, b);
    if (cosine < -1 + 1e-10) return AngleAxis(180, Vector3::Perpendicular(from));
    return FromGlm(glm::normalize(glm::dquat(1 + cosine, glm::cross(a, b))));
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(ToGlm(*this)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 up = axes[1];
    const glm::dvec3 forward = axes[2];

    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    constexpr double kGimbalLock = 1e-4;
    if (level < kGimbalLock) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = Mathf::Sqrt(Dot(*this, *this));
    if (length <= Vector3::kEpsilon) return Identity();
    return {x / length, y / length, z / length, w / length};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The arc cosine of the dot product would lose all angles below a twentieth of a degree.
    const glm::dquat turn = glm::conjugate(ToGlm(a)) * ToGlm(b);
    const double sine = glm::length(glm::dvec3(turn.x, turn.y, turn.z));
    return ToPositiveDegrees(2 * std::atan2(sine, std::abs(turn.w)));
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    const double share = Mathf::Clamp01(t);
    const double side = Mathf::Sign(Dot(from, to));
    return FromGlm(glm::normalize(ToGlm(from) * (1 - share) + ToGlm(to) * (side * share)));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    const double share = Mathf::Clamp01(t);
    return FromGlm(glm::slerp(glm::normalize(ToGlm(from)), glm::normalize(ToGlm(to)), share));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle == 0 || angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Quaternion operator*(Quaternion a, Quaternion b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vector3 operator*(Quaternion rotation, Vector3 v) {
    const Vector3 imaginary{rotation.x, rotation.y, rotation.z};
    const Vector3 twist = 2 * Vector3::Cross(imaginary, v);
    return v + rotation.w * twist + Vector3::Cross(imaginary, twist);
}

}  // namespace engine
