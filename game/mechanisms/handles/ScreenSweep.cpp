/*
 * Takes the bearings of both points from the pivot's place on the screen and returns their wrapped
 * difference.
 */
#include "game/mechanisms/handles/ScreenSweep.h"

#include "engine/input/Camera.h"

namespace game {

using namespace engine;

float ScreenSweep(const Vector3& worldPivot, const Vector3& from, const Vector3& to) {
    const Vector3 pivot = Camera::Main()->WorldToScreenPoint(worldPivot);
    const auto bearing = [&](const Vector3& point) {
        return Mathf::Atan2(point.y - pivot.y, point.x - pivot.x) * Mathf::kRad2Deg;
    };
    // Bearings of 170 and -170 give 20, not -340.
    return Mathf::DeltaAngle(bearing(from), bearing(to));
}

}  // namespace game
