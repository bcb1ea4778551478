#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// A printable key has the code of its lower-case ASCII character: KeyCode{'p'}.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Menu = 319,
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

/// Something that the host saw the player do. Positions are screen pixels, from the bottom left.
struct InputEvent {
    enum class Device { Finger, Mouse, Key };
    enum class Action { Down, Move, Up, Cancel };

    Device device = Device::Finger;
    Action action = Action::Move;
    int id = 0;  ///< which finger, button or key
    Vector2 position;

    static InputEvent FingerDown(int finger, Vector2 at) { return {Device::Finger, Action::Down, finger, at}; }
    static InputEvent FingerMove(int finger, Vector2 to) { return {Device::Finger, Action::Move, finger, to}; }
    static InputEvent FingerUp(int finger, Vector2 at) { return {Device::Finger, Action::Up, finger, at}; }
    static InputEvent FingerCancel(int finger) { return {Device::Finger, Action::Cancel, finger, {}}; }
    static InputEvent MouseDown(MouseButton button, Vector2 at) {
        return {Device::Mouse, Action::Down, static_cast<int>(button), at};
    }
    static InputEvent MouseMove(Vector2 to) { return {Device::Mouse, Action::Move, 0, to}; }
    static InputEvent MouseUp(MouseButton button, Vector2 at) {
        return {Device::Mouse, Action::Up, static_cast<int>(button), at};
    }
    static InputEvent KeyDown(KeyCode key) { return {Device::Key, Action::Down, static_cast<int>(key), {}}; }
    static InputEvent KeyUp(KeyCode key) { return {Device::Key, Action::Up, static_cast<int>(key), {}}; }
};

}  // namespace engine
