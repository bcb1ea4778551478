/*
 * Draws the immediate-mode controls through the overlay and reports clicks, with the event and the
 * tint kept in the shared `GUIContext`. Controls run in each round of calls, but their drawing
 * takes effect just while repainting.
 */
#include "engine/gui/GUI.h"

#include "engine/graphics/Overlay.h"
#include "engine/gui/GUIContext.h"
#include "engine/input/InputState.h"

namespace engine {

void GUIEvent::Use() {
    // Layout and repaint are not pointer events, so they keep their type for the controls that
    // follow.
    if (Type != GUIEventType::Layout && Type != GUIEventType::Repaint) Type = GUIEventType::Used;
}

namespace GUI {
namespace {

constexpr Color kTextColor{0.96f, 0.92f, 0.82f};
constexpr Color kBoxColor{0.04f, 0.08f, 0.14f, 0.88f};
constexpr Color kButtonColor{0.11f, 0.27f, 0.34f, 0.96f};
constexpr Color kHeldButtonColor{0.66f, 0.48f, 0.2f};

/// `alignment` is 0 for the left and 0.5 for the middle.
void DrawText(const Rect& rect, std::string_view text, float alignment) {
    if (text.empty() || !GUIContext::Get().IsRepainting()) return;
    const Vector2 spare = rect.Size() - Overlay::MeasureText(text, GUIContext::kFontSize);
    // In a rectangle 200 wide, text 80 wide leaves 120 to spare and starts 60 in when centered.
    // Text that is too wide makes this negative and sticks out equally on both sides.
    const Vector2 topLeft{rect.x + spare.x * alignment, rect.y + spare.y / 2};
    Overlay::DrawText(topLeft, text, GUIContext::kFontSize, kTextColor * Tint());
}

}  // namespace

GUIEvent& Event() { return GUIContext::Get().Event; }
Color Tint() { return GUIContext::Get().Tint; }
void SetTint(Color tint) { GUIContext::Get().Tint = tint; }

void DrawTexture(const Rect& rect, Ref<Texture> texture) {
    if (texture && GUIContext::Get().IsRepainting()) Overlay::DrawTexture(rect, texture, Tint());
}

void Fill(const Rect& rect, Color color) {
    if (GUIContext::Get().IsRepainting()) Overlay::DrawRect(rect, color * Tint());
}

void Label(const Rect& rect, std::string_view text) { DrawText(rect, text, 0); }

void Box(const Rect& rect, std::string_view text) {
    Fill(rect, kBoxColor);
    DrawText(rect, text, 0.5f);
}

bool Button(const Rect& rect, std::string_view text) {
    // This stays outside any check for repainting, since the pointer's press and release come in
    // calls of their own.
    const GUIContext::Interaction interaction = GUIContext::Get().Interact(rect);
    Fill(rect, interaction.held ? kHeldButtonColor : kButtonColor);
    DrawText(rect, text, 0.5f);
    return interaction.clicked;
}

void CaptureInput() { Slot<InputState>().SetCapturedByGUI(true); }

}  // namespace GUI
}  // namespace engine
