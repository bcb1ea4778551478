/*
 * Answers the game's questions about input from the one InputState of the engine. While the GUI
 * has captured the pointer, touches and mouse buttons read as empty, but the mouse position and
 * the keys still come through. Post puts events in the queue of that same state.
 */
#include "engine/input/Input.h"

#include "engine/core/Slot.h"

namespace engine::Input {
namespace {

InputState& State() { return Slot<InputState>(); }

const ButtonStates& Buttons() {
    // Static, since a reference to it is handed out.
    static const ButtonStates none;
    return State().IsCapturedByGUI() ? none : State().MouseButtons();
}

}  // namespace

const std::vector<Touch>& Touches() {
    static const std::vector<Touch> none;
    return State().IsCapturedByGUI() ? none : State().Touches();
}

Vector2 MousePosition() { return State().MousePosition(); }
bool GetMouseButton(MouseButton button) { return Buttons().IsHeld(static_cast<int>(button)); }
bool GetMouseButtonDown(MouseButton button) { return Buttons().WentDown(static_cast<int>(button)); }
bool GetMouseButtonUp(MouseButton button) { return Buttons().WentUp(static_cast<int>(button)); }

bool GetKey(KeyCode key) { return State().Keys().IsHeld(static_cast<int>(key)); }
bool GetKeyDown(KeyCode key) { return State().Keys().WentDown(static_cast<int>(key)); }
bool GetKeyUp(KeyCode key) { return State().Keys().WentUp(static_cast<int>(key)); }

void Post(const InputEvent& event) { State().Post(event); }

}  // namespace engine::Input
