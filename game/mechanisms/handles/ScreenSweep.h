#pragma once

#include "engine/math/Vector3.h"

namespace game {

/// The degrees that a finger sweeps anticlockwise round a point of the world, going the shorter way between two screen
/// points.
float ScreenSweep(const engine::Vector3& worldPivot, const engine::Vector3& from, const engine::Vector3& to);

}  // namespace game
