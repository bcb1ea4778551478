/*
 * Applies queued host events once per frame to the touches, mouse buttons and keys. BeginFrame
 * first closes the old frame by dropping finished touches and clearing the changes, and then
 * applies the events that need not wait. A first finger also drives the mouse position and the
 * left button, through the same change tracking as a real mouse.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {
namespace {

using Action = InputEvent::Action;
using Device = InputEvent::Device;

bool IsOver(const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled; }

void Move(Touch& touch, Vector2 to) {
    if (to.Equals(touch.Position)) return;
    // Added up, as several moves can fall in one frame: 10 to 14 to 20 gives 10.
    touch.DeltaPosition += to - touch.Position;
    touch.Position = to;
    touch.Phase = TouchPhase::Moved;
}

}  // namespace

void ButtonStates::Set(int button, bool held) {
    if (!IsKnown(button) || IsHeld(button) == held) return;
    held_.set(Index(button), held);
    changed_.set(Index(button));
}

void InputState::BeginFrame() {
    std::erase_if(touches_, IsOver);
    for (Touch& touch : touches_) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {};
    }
    mouseButtons_.BeginFrame();
    keys_.BeginFrame();

    auto kept = queue_.begin();
    // Events that must wait move to the front in their old order; others are dropped if their
    // position is not finite.
    for (const InputEvent& event : queue_) {
        if (MustWait(event)) {
            *kept++ = event;
        } else if (event.position.IsFinite()) {
            Apply(event);
        }
    }
    queue_.erase(kept, queue_.end());
}

bool InputState::MustWait(const InputEvent& event) {
    if (event.device == Device::Key) return keys_.Changed(event.id);
    // A move waits as well, or it would carry the pointer away from where the button changed.
    if (event.device == Device::Mouse) return mouseButtons_.AnyChanged();
    const Touch* touch = FindTouch(event.id);
    // A Down and an Up posted together show as Began in one frame and Ended in the next. A finger
    // that has ended must leave the list before its id can start again.
    return touch && (touch->Phase == TouchPhase::Began || IsOver(*touch));
}

void InputState::Apply(const InputEvent& event) {
    switch (event.device) {
        case Device::Finger: ApplyToFinger(event); break;
        case Device::Mouse: ApplyToMouse(event); break;
        case Device::Key: keys_.Set(event.id, event.action == Action::Down); break;
    }
}

void InputState::ApplyToMouse(const InputEvent& event) {
    mousePosition_ = event.position;
    if (event.action != Action::Move) mouseButtons_.Set(event.id, event.action == Action::Down);
}

void InputState::ApplyToFinger(const InputEvent& event) {
    Touch* touch = FindTouch(event.id);
    if (!touch) {
        if (event.action != Action::Down) return;
        if (touches_.empty()) firstFingerIsMouse_ = true;
        touch = &touches_.emplace_back(Touch{event.id, TouchPhase::Began, event.position, {}});
    } else if (event.action == Action::Cancel) {
        touch->Phase = TouchPhase::Canceled;
    } else {
        Move(*touch, event.position);
        if (event.action == Action::Up) touch->Phase = TouchPhase::Ended;
    }

    if (firstFingerIsMouse_ && touch == &touches_.front()) {
        // Once the first finger is up, no other takes its place as the mouse until a finger comes
        // down on an empty list.
        firstFingerIsMouse_ = !IsOver(*touch);
        mousePosition_ = touch->Position;
        mouseButtons_.Set(static_cast<int>(MouseButton::Left), firstFingerIsMouse_);
    }
}

Touch* InputState::FindTouch(int fingerId) {
    const auto found = std::ranges::find(touches_, fingerId, &Touch::FingerId);
    return found == touches_.end() ? nullptr : &*found;
}

}  // namespace engine
