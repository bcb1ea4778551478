/*
 * Lays a panel out once, when it is presented, and then draws it and follows the pointer on each
 * GUI event. The layout stacks paragraphs and buttons downwards in a frame at the origin, whose
 * height marks where the next item goes, and finally moves everything to the middle of the screen.
 * A button counts as pressed when the pointer goes down and up on it, and its index then goes to
 * `ModalPanel`, which presents the next panel or none.
 */
#include "system/desktop/PanelView.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Scripting.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Text.h"
#include "engine/graphics/Overlay.h"
#include "engine/gui/GUI.h"
#include "system/ModalPanel.h"

namespace phone {

using namespace engine;

namespace {

// The shorter side sets the scale, so turning the screen keeps the text size. A side of 640 pixels
// gives an em of 20 and a panel 420 wide.
constexpr float kEmsAcrossScreen = 32;

// In ems.
constexpr float kWidth = 21;
constexpr float kMargin = 1.2f;
constexpr float kGap = 0.4f;
constexpr float kTitleSize = 1.25f;
constexpr float kLineHeight = 1.35f;
constexpr float kButtonHeight = 2.4f;

constexpr Color kVeil{0, 0.02f, 0.05f, 0.6f};
constexpr Color kPaper{0.93f, 0.92f, 0.88f, 1};
constexpr Color kButton{0.84f, 0.84f, 0.81f, 1};
constexpr Color kPressedButton{0.68f, 0.73f, 0.74f, 1};
constexpr Color kInk{0.08f, 0.13f, 0.2f, 1};
constexpr Color kFaintInk{0.3f, 0.34f, 0.4f, 1};
constexpr Color kButtonInk{0.04f, 0.33f, 0.42f, 1};

/// Breaks at line ends, and at spaces where a line would grow wider than `width`.
std::vector<std::string> Wrap(std::string_view text, float size, float width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : Text::Split(text, '\n')) {
        std::string line;
        for (const std::string& word : Text::Split(paragraph, ' ')) {
            // The first word of a line is taken without measuring, so a word wider than the panel
            // sticks out rather than leaving an empty line before it.
            if (!line.empty() && Overlay::MeasureText(Format("{} {}", line, word), size).x > width) {
                lines.push_back(std::exchange(line, {}));
            }
            line += line.empty() ? word : ' ' + word;
        }
        // Also reached for a paragraph without words, which keeps blank lines in the message.
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

void PanelView::Describe(TypeBuilder<PanelView>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::OnGUI, std::numeric_limits<int>::max());  // over everything that the game draws
}

void PanelView::Present(const Panel* panel) {
    lines_.clear();
    buttons_.clear();
    // An index from the previous panel would point at the wrong button in this one.
    pressed_.reset();
    SetEnabled(panel != nullptr);
    if (!panel) return;

    em_ = static_cast<float>(std::min(Screen::Width(), Screen::Height())) / kEmsAcrossScreen;
    // The height starts as the top margin.
    frame_ = {0, 0, kWidth * em_, kMargin * em_};
    AddParagraph(panel->title, kTitleSize * em_, kInk);
    AddParagraph(panel->message, em_, kFaintInk);
    // Added in the panel's order, so that an index here is the one that `ModalPanel::Press`
    // expects.
    for (const PanelButton& button : panel->buttons) AddButton(button.label);
    // With an em of 20, a title and a message of one line each and one button, the height is 24 +
    // 41.75 + 35 + 56 + 24 = 180.75.
    frame_.height += kMargin * em_;
    CentreOnScreen();
}

void PanelView::AddParagraph(std::string_view text, float size, Color color) {
    if (text.empty()) return;
    for (const std::string& line : Wrap(text, size, frame_.width - 2 * kMargin * em_)) {
        lines_.push_back({line, {(frame_.width - Overlay::MeasureText(line, size).x) / 2, frame_.height}, size, color});
        frame_.height += kLineHeight * size;
    }
    frame_.height += kGap * em_;
}

void PanelView::AddButton(const std::string& label) {
    const Rect area{kMargin * em_, frame_.height + kGap * em_, frame_.width - 2 * kMargin * em_, kButtonHeight * em_};
    buttons_.push_back({label, area});
    // The label joins the other lines, so centring and drawing treat it like any text.
    lines_.push_back({label, area.Center() - Overlay::MeasureText(label, em_) / 2, em_, kButtonInk});
    frame_.height = area.y + area.height;
}

void PanelView::CentreOnScreen() {
    frame_.x = (static_cast<float>(Screen::Width()) - frame_.width) / 2;
    frame_.y = (static_cast<float>(Screen::Height()) - frame_.height) / 2;
    // Positions were relative to the frame until now; this must run just once per layout.
    for (Line& line : lines_) line.topLeft += {frame_.x, frame_.y};
    for (Button& button : buttons_) {
        button.area.x += frame_.x;
        button.area.y += frame_.y;
    }
}

std::optional<Vector2> PanelView::FindButton(std::string_view label) const {
    const auto found = std::ranges::find(buttons_, label, &Button::label);
    if (found == buttons_.end()) return std::nullopt;
    const Vector2 centre = found->area.Center();
    // The layout counts from the top and the caller from the bottom, so the height is flipped.
    return Vector2{centre.x, static_cast<float>(Screen::Height()) - centre.y};
}

std::optional<int> PanelView::ButtonAt(Vector2 point) const {
    for (int index = 0; index < Count(buttons_); ++index) {
        if (At(buttons_, index).area.Contains(point)) return index;
    }
    return std::nullopt;
}

void PanelView::OnGUI() {
    // Called for every event, including those that are not handled below.
    GUI::CaptureInput();
    GUIEvent& event = GUI::Event();
    if (event.Type == GUIEventType::Repaint) {
        Draw();
    } else if (event.Type == GUIEventType::MouseDown) {
        pressed_ = ButtonAt(event.MousePosition);
        event.Use();
    } else if (event.Type == GUIEventType::MouseUp) {
        // Forgotten wherever the pointer is released, so a later release cannot press it again.
        const std::optional<int> pressed = std::exchange(pressed_, std::nullopt);
        event.Use();
        // Sliding off the button before release cancels the press. Nothing may follow this call,
        // as it replaces the lines and buttons, and its callback may show another panel.
        if (pressed && pressed == ButtonAt(event.MousePosition)) ModalPanel::Get().Press(*pressed);
    }
}

void PanelView::Draw() const {
    Overlay::DrawRect({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, kVeil);
    Overlay::DrawRect(frame_, kPaper);
    for (int index = 0; index < Count(buttons_); ++index) {
        // Without a pressed button the comparison is false for every index.
        Overlay::DrawRect(At(buttons_, index).area, index == pressed_ ? kPressedButton : kButton);
    }
    // Drawn after the button areas, which would otherwise cover their labels.
    for (const Line& line : lines_) Overlay::DrawText(line.topLeft, line.text, line.size, line.color);
}

}  // namespace phone
