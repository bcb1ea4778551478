#pragma once

#include "engine/input/InputState.h"
#include "engine/math/Vector3.h"

/// The fingers, mouse and keys of the running engine, as they are in this frame.
namespace engine::Input {

/// In the order in which they began.
const std::vector<Touch>& Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }

/// In screen pixels from the bottom left. The first finger down also moves the mouse and holds its left button.
Vector2 MousePosition();
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);

/// For the host and for tests: queues an event for the next frame.
void Post(const InputEvent& event);

}  // namespace engine::Input
