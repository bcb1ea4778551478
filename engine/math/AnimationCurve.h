#pragma once

#include <vector>

namespace engine {

/// What a curve or a clip does beyond its ends.
enum class WrapMode {
    Default = 0,  ///< a curve holds its end value; a clip leaves the choice to its player
    Once = 1,     ///< a curve holds its end value; a clip stops and rewinds
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,  ///< holds the end value, and a clip goes on playing
};

/// Brings a time into [0, length].
float WrapTime(float time, float length, WrapMode mode);

/// A point on a curve. Tangents are slopes, in value per unit of time; an infinite one makes its segment a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A number as a function of time: cubic segments between keys.
struct AnimationCurve {
    std::vector<Keyframe> keys;  ///< in order of time
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    /// The number of keys.
    int Length() const { return static_cast<int>(keys.size()); }
    /// The time of the last key, or 0.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Returns the new key's index, or -1 when there is a key at that time already.
    int AddKey(const Keyframe& key);
    /// The same, with the tangents of the key and of its neighbours smoothed.
    int AddKey(float time, float value);
    /// Gives a key the mean slope of the straight lines to its neighbours.
    void SmoothTangents(int index);
    /// Joins all keys by straight lines.
    void MakeLinear();
};

}  // namespace engine
