#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace phone {

class PanelView;

struct PanelButton {
    std::string label;
    std::function<void()> onPress;  ///< called once the panel has closed
};

struct Panel {
    std::string title;
    std::string message;
    std::vector<PanelButton> buttons;  ///< top to bottom
};

/// The phone's own dialog, which alerts and the share sheet are made of. It lies over the game, outlasts scene loads
/// and swallows every touch until one of its buttons is pressed. A second panel covers the first until it closes.
class ModalPanel {
public:
    static ModalPanel& Get();

    /// A panel without buttons gets one that closes it.
    void Show(Panel panel);
    /// The one on top, or null.
    const Panel* Current() const { return panels_.empty() ? nullptr : &panels_.back(); }
    /// Where a finger presses that button of the current panel, in screen pixels from the bottom left.
    std::optional<engine::Vector2> FindButton(std::string_view label) const;
    /// As a finger would. An index that no button has throws `IndexError`.
    void Press(int buttonIndex);

private:
    std::vector<Panel> panels_;
    engine::Ref<PanelView> view_;
};

}  // namespace phone
