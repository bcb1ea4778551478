/*
 * Evaluates curves through keyframes, joining neighbours by a cubic that follows their tangents.
 * Evaluate wraps a time outside the keys if the mode asks for it, finds the keys around it and
 * hands them to Hermite. AddKey inserts by time; the form that takes a time and a value also
 * smooths the tangents, while the one that takes a Keyframe leaves them as given.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite tangent on either side makes a step: the earlier value holds until the next key.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float start = from.outTangent * span;
    const float end = to.inTangent * span;
    // With a rise of 10 and flat tangents, a quarter of the way adds 1.5625.
    return from.value + t * (start + t * ((3 * rise - 2 * start - end) + t * (start + end - 2 * rise)));
}

}  // namespace

float WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    if (mode == WrapMode::Loop) time = Mathf::Repeat(time, length);
    if (mode == WrapMode::PingPong) time = Mathf::PingPong(time, length);
    return std::isnan(time) ? 0 : Mathf::Clamp(time, 0.0f, length);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    AnimationCurve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.MakeLinear();
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    AnimationCurve curve;
    // The braces choose the Keyframe overload, so no tangents are smoothed. With equal times the
    // second key is refused and the curve stays at startValue.
    curve.AddKey({startTime, startValue});
    curve.AddKey({endTime, endValue});
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    const float end = keys.back().time;
    // On keys from 1 to 3, a time of 3.5 becomes 1.5 in Loop and 2.5 in PingPong. Other modes
    // leave it alone and end at the first or last value.
    if (time < start || time > end) {
        const WrapMode mode = time < start ? preWrapMode : postWrapMode;
        if (mode == WrapMode::Loop || mode == WrapMode::PingPong)
            time = start + WrapTime(time - start, end - start, mode);
    }

    // Curves have a handful of keys, and a scan stays defined when an author has them out of order.
    const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto next = std::ranges::find_if(keys, [&key](const Keyframe& other) { return other.time >= key.time; });
    if (next != keys.end() && next->time == key.time) return -1;
    const int index = static_cast<int>(next - keys.begin());
    keys.insert(next, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey({time, value});
    if (index < 0) return index;
    // A new key changes the slopes beside it, so both neighbours are redone; SmoothTangents
    // ignores an index off either end.
    for (int neighbour = index - 1; neighbour <= index + 1; ++neighbour) SmoothTangents(neighbour);
    return index;
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= Length() || Length() < 2) return;
    const auto key = keys.begin() + index;
    const bool isFirst = index == 0;
    const bool isLast = index == Length() - 1;
    const float before = isFirst ? Slope(key[0], key[1]) : Slope(key[-1], key[0]);
    const float after = isLast ? before : Slope(key[0], key[1]);
    key->inTangent = key->outTangent = (before + after) / 2;
}

void AnimationCurve::MakeLinear() {
    // With both tangents equal to the slope, the square and cube terms of Hermite cancel and a
    // straight line is left.
    for (std::size_t i = 1; i < keys.size(); ++i)
        keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
}

}  // namespace engine
