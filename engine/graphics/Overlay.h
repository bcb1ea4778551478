#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Texture;

/// Flat drawing over all cameras, in the order of the calls, for one frame. Pixels count from the screen's top left.
namespace Overlay {

void DrawRect(const Rect& area, Color color);
/// Stretched over the area.
void DrawTexture(const Rect& area, Ref<Texture> texture, Color tint = Color::White());
/// In the default font; `size` is pixels to the em, and lines end at '\n'.
void DrawText(Vector2 topLeft, std::string_view text, float size, Color color);
Vector2 MeasureText(std::string_view text, float size);
/// What is drawn from now on shows only inside `area`.
void SetClip(std::optional<Rect> area);

}  // namespace Overlay
}  // namespace engine
