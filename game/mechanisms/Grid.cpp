/*
 * Rounds vectors and local Euler angles to multiples of a step.
 */
#include "game/mechanisms/Grid.h"

#include "engine/scene/Transform.h"

namespace game::Grid {

using namespace engine;

Vector3 Round(const Vector3& value, float step) {
    // With a step of 2, both 3 and 5 become 4. The step must not be zero.
    return Vector3{Mathf::Round(value.x / step), Mathf::Round(value.y / step), Mathf::Round(value.z / step)} * step;
}

void SnapAngles(Transform& transform, float step) {
    transform.SetLocalEulerAngles(Round(transform.LocalEulerAngles(), step));
}

}  // namespace game::Grid
