/*
 * Drives the GUI by calling OnGUI twice for each event: once as Layout, to record what the
 * controls ask for, and once with the event itself, when Arrange has worked out their places. A
 * frame runs at most one round for the left button, then one for Repaint. Between calls the
 * controls are known by their number alone, so both calls must make them in the same order.
 */
#include "engine/gui/GUIContext.h"

#include "engine/core/Application.h"
#include "engine/graphics/Overlay.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

void GUIContext::RunFrame() {
    InputState& input = Slot<InputState>();
    input.SetCapturedByGUI(false);  // a modal panel asks again in every frame

    // Input counts y from the bottom and the GUI from the top: on a screen 600 high, a pointer at
    // y 100 lands at 500.
    const Vector2 pointer{input.MousePosition().x, static_cast<float>(Screen::Height()) - input.MousePosition().y};
    const bool moved = std::exchange(Event.MousePosition, pointer) != pointer;
    const ButtonStates& buttons = input.MouseButtons();
    constexpr int kLeft = static_cast<int>(MouseButton::Left);
    if (buttons.WentDown(kLeft)) {
        RunRound(GUIEventType::MouseDown);
    } else if (buttons.WentUp(kLeft)) {
        RunRound(GUIEventType::MouseUp);
    } else if (buttons.IsHeld(kLeft) && moved) {
        RunRound(GUIEventType::MouseDrag);
    }
    // Cleared only after the MouseUp round, which still needs the held control to tell that a
    // click ended where it began.
    if (!buttons.IsHeld(kLeft)) heldControl_ = 0;
    RunRound(GUIEventType::Repaint);
}

void GUIContext::RunRound(GUIEventType type) {
    Layout.BeginRecording({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    CallComponents(GUIEventType::Layout);
    Layout.Arrange();
    CallComponents(type);
}

void GUIContext::CallComponents(GUIEventType type) {
    Event.Type = type;
    Tint = Color::White();
    controlCount_ = 0;
    SceneGraph::Get().RunPhase(Callback::OnGUI);
    if (view_) SetScrolling({}, 0);  // a callback that threw has left its scroll view open
    Event.Type = GUIEventType::Used;
}

GUIContext::Interaction GUIContext::Interact(const Rect& rect) {
    const int control = ++controlCount_;
    const bool inside = rect.Contains(Event.MousePosition) && (!view_ || view_->Contains(Event.MousePosition));
    if (Event.Type == GUIEventType::MouseDown && inside) heldControl_ = control;
    if (heldControl_ != control) return {};

    const bool clicked = Event.Type == GUIEventType::MouseUp && inside;
    Event.Use();
    return {.held = true, .clicked = clicked};
}

void GUIContext::SetScrolling(std::optional<Rect> view, float offset) {
    view_ = view;
    scrollOffset_ = offset;
    if (IsRepainting()) Overlay::SetClip(view);
}

Rect GUIContext::Scrolled(Rect rect) const {
    rect.y -= scrollOffset_;
    return rect;
}

}  // namespace engine
