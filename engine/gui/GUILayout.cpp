/*
 * Turns each control into a request to the shared GUILayoutTree, then draws it with GUI in the
 * rectangle that comes back. In the layout call the tree only records and answers empty
 * rectangles; in the next call the same functions get the real ones. Rectangles from Reserve are
 * shifted by the current scroll offset, while those of groups come straight from the tree.
 */
#include "engine/gui/GUILayout.h"

#include "engine/graphics/Overlay.h"
#include "engine/gui/GUIContext.h"
#include "engine/math/Mathf.h"

namespace engine::GUILayout {
namespace {

using Kind = GUILayoutTree::Kind;

// In pixels, on each side of a box or button: the gap outside it, and the room around its text.
constexpr float kMargin = 2;
constexpr float kPadding = 8;
constexpr Color kBarColor{0.02f, 0.04f, 0.08f, 0.8f};
constexpr Color kThumbColor{0.66f, 0.48f, 0.2f};

GUILayoutTree& Tree() { return GUIContext::Get().Layout; }

Rect Reserve(const GUILayoutTree::Request& request) { return GUIContext::Get().Scrolled(Tree().Add(request).rect); }

Vector2 SizeFor(std::string_view text, GUISize size, float padding) {
    if (GUI::Event().Type != GUIEventType::Layout) return {};
    const Vector2 measured = Overlay::MeasureText(text, GUIContext::kFontSize);
    return {size.width.value_or(measured.x + 2 * padding), size.height.value_or(measured.y + 2 * padding)};
}

Rect ReserveFramed(std::string_view text, GUISize size) {
    const Vector2 margins{2 * kMargin, 2 * kMargin};
    // The margins are added to the request and taken off the cell again, so a button fixed at 100
    // wide reserves 104 and is drawn 100 wide. One without a fixed width stretches.
    const Rect cell = Reserve({.size = SizeFor(text, size, kPadding) + margins, .stretchesX = !size.width});
    return {cell.x + kMargin, cell.y + kMargin, cell.width - margins.x, cell.height - margins.y};
}

/// Answers the scroll offset. The thumb's middle follows a pointer that was pressed anywhere on the bar.
float ScrollBar(const Rect& bar, float contentHeight, float offset) {
    // Asked before the early return, so that the bar takes its number in the layout call too and
    // the controls after it keep theirs.
    const bool held = GUIContext::Get().Interact(bar).held;
    if (bar.height <= 0) return offset;  // not laid out yet

    const float hidden = Mathf::Max(contentHeight - bar.height, 0.0f);
    // With a bar of 200 and content of 800, 600 are hidden and the thumb is 50 high. A pointer 100
    // below the bar's top is halfway between 25 and 175, so the offset becomes 300.
    const float thumbHeight = bar.height * bar.height / (bar.height + hidden);
    if (held) {
        const float pointer = GUI::Event().MousePosition.y;
        offset = hidden * Mathf::InverseLerp(bar.y + thumbHeight / 2, bar.YMax() - thumbHeight / 2, pointer);
    }
    offset = Mathf::Clamp(offset, 0.0f, hidden);

    const float thumbTop = Mathf::Lerp(bar.y, bar.YMax() - thumbHeight, Mathf::InverseLerp(0, hidden, offset));
    GUI::Fill(bar, kBarColor);
    GUI::Fill({bar.x + kMargin, thumbTop, bar.width - 2 * kMargin, thumbHeight}, kThumbColor);
    return offset;
}

}  // namespace

void BeginArea(const Rect& rect) { Tree().BeginGroup({.kind = Kind::Area, .area = rect}); }
void EndArea() { Tree().EndGroup(); }
void BeginHorizontal() { Tree().BeginGroup({.kind = Kind::Horizontal}); }
void EndHorizontal() { Tree().EndGroup(); }
void BeginVertical() { Tree().BeginGroup({.kind = Kind::Vertical}); }
void EndVertical() { Tree().EndGroup(); }

Vector2 BeginScrollView(Vector2 position, float barWidth) {
    const auto [rect, contentHeight] =
        Tree().BeginGroup({.kind = Kind::ScrollView, .stretchesX = true, .stretchesY = true, .barWidth = barWidth});
    // The bar comes before SetScrolling, or it would be clipped with the content and react only
    // inside the view, which leaves the bar out.
    position.y = ScrollBar({rect.XMax() - barWidth, rect.y, barWidth, rect.height}, contentHeight, position.y);
    GUIContext::Get().SetScrolling(Rect{rect.x, rect.y, rect.width - barWidth, rect.height}, position.y);
    return position;
}

void EndScrollView() {
    Tree().EndGroup();
    GUIContext::Get().SetScrolling({}, 0);
}

void Space(float pixels) { Reserve({.kind = Kind::Space, .size = {pixels, pixels}}); }
void FlexibleSpace() { Reserve({.kind = Kind::Space, .stretchesX = true, .stretchesY = true}); }
Rect GetRect(float width, float height) { return Reserve({.size = {width, height}}); }

void Label(std::string_view text, GUISize size) {
    // The padding is added even to a fixed width: 100 reserves 116, which leaves the text its 100.
    const Rect cell = Reserve({.size = SizeFor(text, size, 0) + Vector2{2 * kPadding, 0}});
    GUI::Label({cell.x + kPadding, cell.y, cell.width - 2 * kPadding, cell.height}, text);
}

void Box(std::string_view text, GUISize size) { GUI::Box(ReserveFramed(text, size), text); }
bool Button(std::string_view text, GUISize size) { return GUI::Button(ReserveFramed(text, size), text); }

}  // namespace engine::GUILayout
