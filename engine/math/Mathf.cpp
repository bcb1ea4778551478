#include "engine/math/Mathf.h"

namespace engine::Mathf {

bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), kEpsilon * 8); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2 * t * t * t + 3 * t * t;
    return to * t + from * (1 - t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Max(kMinSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float decay = SpringDecay(omega * deltaTime);
    const float maxOffset = maxSpeed * smoothTime;
    const float offset = Clamp(current - target, -maxOffset, maxOffset);
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const float next = (current - offset) + (offset + drift) * decay;

    const bool overshot = (target > current) == (next > target);
    if (!overshot) return next;
    velocity = 0;
    return target;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine::Mathf
