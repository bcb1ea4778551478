#pragma once

#include <bitset>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// A finger on the screen. It is listed one last time in the frame in which it ends or is cancelled.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    Vector2 DeltaPosition;  ///< since the last frame
};

/// Which of a set of keys or buttons are held, and which changed in this frame. Unknown ones are never held.
class ButtonStates {
public:
    bool IsHeld(int button) const { return IsKnown(button) && held_.test(Index(button)); }
    bool Changed(int button) const { return IsKnown(button) && changed_.test(Index(button)); }
    bool WentDown(int button) const { return Changed(button) && IsHeld(button); }
    bool WentUp(int button) const { return Changed(button) && !IsHeld(button); }
    bool AnyChanged() const { return changed_.any(); }

    void BeginFrame() { changed_.reset(); }
    void Set(int button, bool held);

private:
    static constexpr int kCount = 512;
    static bool IsKnown(int button) { return button >= 0 && button < kCount; }
    static std::size_t Index(int button) { return static_cast<std::size_t>(button); }

    std::bitset<kCount> held_;
    std::bitset<kCount> changed_;
};

/// Turns the host's events into what the fingers, the mouse and the keys are doing in each frame.
///
/// A frame shows one press or release of each finger, of each key and of the mouse. What follows it waits for the next
/// frame, so that the game sees even the quickest tap, and sees it where it began.
class InputState {
public:
    void Post(const InputEvent& event) { queue_.push_back(event); }
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return touches_; }
    Vector2 MousePosition() const { return mousePosition_; }
    const ButtonStates& MouseButtons() const { return mouseButtons_; }
    const ButtonStates& Keys() const { return keys_; }

    /// While a modal panel has captured them, `Input` shows the game no fingers and no mouse buttons.
    bool IsCapturedByGUI() const { return capturedByGUI_; }
    void SetCapturedByGUI(bool captured) { capturedByGUI_ = captured; }

private:
    bool MustWait(const InputEvent& event);
    void Apply(const InputEvent& event);
    void ApplyToMouse(const InputEvent& event);
    void ApplyToFinger(const InputEvent& event);
    Touch* FindTouch(int fingerId);

    std::vector<InputEvent> queue_;
    std::vector<Touch> touches_;       ///< in the order in which they began
    bool firstFingerIsMouse_ = false;  ///< touches_[0] came down alone, and stands in for the left button
    Vector2 mousePosition_;
    ButtonStates mouseButtons_;
    ButtonStates keys_;
    bool capturedByGUI_ = false;
};

}  // namespace engine
