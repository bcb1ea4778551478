/*
 * Gives the movers clamped progress from a start time, and a position from a curve value that may
 * exceed 1.
 */
#include "game/mechanisms/movers/Easing.h"

#include "engine/core/Time.h"

namespace game::Easing {

using namespace engine;

float Progress(float startTime, float duration) {
    return duration > 0 ? Mathf::Clamp01((Time::Now() - startTime) / duration) : 1;
}

Vector3 Overshoot(const Vector3& from, const Vector3& to, float eased) {
    // A value of 1.1 between 0 and 10 gives 10 + 10 * 0.1 = 11.
    return eased >= 1 ? to + (to - from) * (eased - 1) : Vector3::Lerp(from, to, eased);
}

}  // namespace game::Easing
