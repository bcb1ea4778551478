#pragma once

#include <cmath>
#include <limits>

/// Scalar arithmetic in single precision. Trigonometry takes radians; whatever is called an angle is in degrees.
namespace engine::Mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = 0.0174532925f;
inline constexpr float kRad2Deg = 57.2957795f;
inline constexpr float kEpsilon = std::numeric_limits<float>::min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();

inline float Abs(float value) { return std::fabs(value); }
inline float Sqrt(float value) { return std::sqrt(value); }
inline float Log(float value) { return std::log(value); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float value) { return std::asin(value); }
inline float Acos(float value) { return std::acos(value); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float value) { return std::floor(value); }
inline float Ceil(float value) { return std::ceil(value); }
/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }

/// Truncates towards zero. Unlike a cast it is defined for every input: it saturates, and NaN gives 0.
constexpr int ToInt(float value) {
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value > -kLimit) return static_cast<int>(value);
    return value < 0 ? std::numeric_limits<int>::min() : 0;
}
inline int FloorToInt(float value) { return ToInt(Floor(value)); }
inline int CeilToInt(float value) { return ToInt(Ceil(value)); }
inline int RoundToInt(float value) { return ToInt(Round(value)); }

constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

/// The lower limit is tested first, so limits in the wrong order are harmless.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// The sign of 0 is 1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// t is clamped to [0, 1].
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where value lies between from and to, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
/// Like Lerp, easing in and out.
float SmoothStep(float from, float to, float t);
/// Never overshoots; a negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);

/// t wrapped into [0, length].
inline float Repeat(float t, float length) { return t - Floor(t / length) * length; }
/// Runs from 0 to length and back as t grows.
inline float PingPong(float t, float length) { return length - Abs(Repeat(t, length * 2) - length); }

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// One step of a critically damped spring that reaches target in about smoothTime and never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// The share of a critically damped spring's offset that is left after x = 2 * deltaTime / smoothTime: about exp(-x).
constexpr float SpringDecay(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }
/// A shorter smoothTime is raised to this.
inline constexpr float kMinSmoothTime = 0.0001f;

}  // namespace engine::Mathf
