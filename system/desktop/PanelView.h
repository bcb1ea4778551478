#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace phone {

struct Panel;

/// Draws the current `ModalPanel` in the middle of the screen and takes the pointer for it.
class PanelView final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PanelView>& type);

    /// Null shows nothing and gives the input back.
    void Present(const Panel* panel);
    /// In screen pixels from the bottom left.
    std::optional<engine::Vector2> FindButton(std::string_view label) const;

    void OnGUI() override;

private:
    // All of these are in the GUI's pixels, from the top left.
    struct Line {
        std::string text;
        engine::Vector2 topLeft;
        float size;
        engine::Color color;
    };
    struct Button {
        std::string label;
        engine::Rect area;
    };

    /// Both append at the bottom of the frame, which grows.
    void AddParagraph(std::string_view text, float size, engine::Color color);
    void AddButton(const std::string& label);
    void CentreOnScreen();

    std::optional<int> ButtonAt(engine::Vector2 point) const;
    void Draw() const;

    float em_ = 0;  ///< the size of the text; everything else is measured in it
    engine::Rect frame_;
    std::vector<Line> lines_;
    std::vector<Button> buttons_;
    std::optional<int> pressed_;
};

}  // namespace phone
