#pragma once

#include "engine/input/Camera.h"
#include "engine/scene/Transform.h"

namespace game {

/// Points that differ by a multiple of this coincide on screen.
inline engine::Vector3 ViewDirection() { return engine::Camera::Main()->GetTransform().Forward(); }

inline engine::Vector3 PositionOf(const engine::Component& component) { return component.GetTransform().Position(); }

}  // namespace game
