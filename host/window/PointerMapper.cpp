/*
 * Converts window points to screen points, undoing the letterbox and turning the y axis upwards,
 * and posts them as input events. Real fingers and the two simulated by a pinch share `fingers_`,
 * which maps system numbers to small ids while a finger is down. The window size has to be set
 * before points are mapped.
 */
#include "host/window/PointerMapper.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace host {

using namespace engine;

namespace {

// No touch screen numbers its fingers like this.
constexpr std::int64_t kPinchFinger = INT64_MIN;
constexpr std::int64_t kMirroredFinger = INT64_MIN + 1;

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

// A 400 by 200 screen in an 800 by 600 window is scaled by 2, giving an area of 800 by 400 at (0,
// 100).
Rect Letterbox(Vector2 window) {
    const Vector2 screen = ScreenSize();
    const Vector2 size = screen * Mathf::Min(window.x / screen.x, window.y / screen.y);
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

Vector2 PointerMapper::ToScreen(Vector2 point) const {
    const Rect area = Letterbox(window_);
    // In that window the point (400, 100) becomes (200, 200), the middle of the top edge. Points
    // on the bars land outside the screen.
    return Vector2{point.x - area.x, area.YMax() - point.y} * (ScreenSize().x / area.width);
}

void PointerMapper::MouseDown(MouseButton button, Vector2 point, bool pinch) {
    if (pinch && button == MouseButton::Left) {
        pinching_ = true;
        PostPinch(Action::Down, point);
    } else {
        Input::Post(InputEvent::MouseDown(button, ToScreen(point)));
    }
}

void PointerMapper::MouseMove(Vector2 point) {
    pinching_ ? PostPinch(Action::Move, point) : Input::Post(InputEvent::MouseMove(ToScreen(point)));
}

void PointerMapper::MouseUp(MouseButton button, Vector2 point) {
    // The button is tested first, so releasing another one does not end the pinch.
    if (button == MouseButton::Left && std::exchange(pinching_, false)) {
        PostPinch(Action::Up, point);
    } else {
        Input::Post(InputEvent::MouseUp(button, ToScreen(point)));
    }
}

void PointerMapper::Finger(Action action, std::int64_t systemId, Vector2 point) {
    PostFinger(action, systemId, ToScreen(point));
}

void PointerMapper::PostPinch(Action action, Vector2 point) {
    PostFinger(action, kPinchFinger, ToScreen(point));
    PostFinger(action, kMirroredFinger, ScreenSize() - ToScreen(point));
}

void PointerMapper::PostFinger(Action action, std::int64_t systemId, Vector2 screenPoint) {
    auto finger = std::ranges::find(fingers_, systemId, &HeldFinger::systemId);
    if (finger == fingers_.end()) {
        // Moves and releases of a finger that never went down are dropped.
        if (action != Action::Down) return;
        int id = 0;
        while (std::ranges::count(fingers_, id, &HeldFinger::id) > 0) ++id;
        finger = fingers_.insert(fingers_.end(), {systemId, id});
    }
    Input::Post({InputEvent::Device::Finger, action, finger->id, screenPoint});
    // Erased only after posting, which still reads the id; from here on the id is free again.
    if (action == Action::Up || action == Action::Cancel) fingers_.erase(finger);
}

}  // namespace host
