#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Rect.h"

namespace host {

/// The largest area with the screen's proportions that fits in the middle of a window.
engine::Rect Letterbox(engine::Vector2 window);

/// Turns what a window reports into the running engine's input. Points are the window's, from its top left.
class PointerMapper {
public:
    using Action = engine::InputEvent::Action;

    void SetWindowSize(engine::Vector2 size) { window_ = size; }
    engine::Vector2 WindowSize() const { return window_; }

    /// With `pinch`, a drag of the left button is two fingers mirrored about the screen's centre.
    void MouseDown(engine::MouseButton button, engine::Vector2 point, bool pinch);
    void MouseMove(engine::Vector2 point);
    void MouseUp(engine::MouseButton button, engine::Vector2 point);
    /// The system's own numbers for fingers become the lowest free ones.
    void Finger(Action action, std::int64_t systemId, engine::Vector2 point);

private:
    engine::Vector2 ToScreen(engine::Vector2 point) const;
    void PostPinch(Action action, engine::Vector2 point);
    void PostFinger(Action action, std::int64_t systemId, engine::Vector2 screenPoint);

    struct HeldFinger {
        std::int64_t systemId;
        int id;
    };

    engine::Vector2 window_{1, 1};
    std::vector<HeldFinger> fingers_;
    bool pinching_ = false;
};

}  // namespace host
