#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Texture;

enum class GUIEventType { MouseDown = 0, MouseUp = 1, MouseDrag = 3, Repaint = 7, Layout = 8, Used = 12 };

/// Why `OnGUI` is being called. In each frame it is called for a press, drag or release of the pointer, if there was
/// one, and then to repaint; a layout call goes before each of these.
struct GUIEvent {
    GUIEventType Type = GUIEventType::Layout;
    Vector2 MousePosition;

    /// Hides a pointer event from the controls that come after.
    void Use();
};

/// The immediate-mode GUI, for `OnGUI` only. Its pixels count from the top left of the screen, inside areas too.
namespace GUI {

GUIEvent& Event();

/// Multiplies whatever is drawn next; white at the start of each round of calls.
Color Tint();
void SetTint(Color tint);

/// Stretched over the rectangle; a null one draws nothing.
void DrawTexture(const Rect& rect, Ref<Texture> texture);
void Fill(const Rect& rect, Color color);
void Label(const Rect& rect, std::string_view text);
void Box(const Rect& rect, std::string_view text = {});
/// True when the pointer, pressed on it, is released on it.
bool Button(const Rect& rect, std::string_view text);

/// For a modal panel to call in every `OnGUI` while it is up: the game sees no fingers and no mouse buttons in the
/// next frame.
void CaptureInput();

}  // namespace GUI
}  // namespace engine
