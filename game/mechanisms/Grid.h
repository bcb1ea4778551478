#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

/// Puts things back on the level's grid. Halves go to the even neighbour.
namespace game::Grid {

/// Each coordinate rounded to a multiple of `step`.
engine::Vector3 Round(const engine::Vector3& value, float step = 1);
/// Rounds each local Euler angle to a multiple of `step` degrees.
void SnapAngles(engine::Transform& transform, float step);

}  // namespace game::Grid
