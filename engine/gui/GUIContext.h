#pragma once

#include <optional>

#include "engine/core/Slot.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayoutTree.h"

namespace engine {

/// Calls `OnGUI`, and holds what the controls share from call to call. Game code uses `GUI` and `GUILayout`.
class GUIContext {
public:
    static constexpr float kFontSize = 18;

    /// What the pointer is doing to a control in this call.
    struct Interaction {
        bool held = false;
        bool clicked = false;
    };

    static GUIContext& Get() { return Slot<GUIContext>(); }

    GUIEvent Event;
    Color Tint = Color::White();
    GUILayoutTree Layout;

    /// The GUI's phase of the frame.
    void RunFrame();

    bool IsRepainting() const { return Event.Type == GUIEventType::Repaint; }
    /// Controls are told apart by the order of these calls. It uses up the events of a press that began inside.
    Interaction Interact(const Rect& rect);

    /// What is laid out from now on is moved up by `offset`, and shows and reacts only inside `view`.
    void SetScrolling(std::optional<Rect> view, float offset);
    Rect Scrolled(Rect rect) const;

private:
    void RunRound(GUIEventType type);
    void CallComponents(GUIEventType type);

    std::optional<Rect> view_;
    float scrollOffset_ = 0;
    int controlCount_ = 0;
    int heldControl_ = 0;  ///< from 1; 0 for none
};

}  // namespace engine
