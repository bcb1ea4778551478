#pragma once

#include <optional>
#include <string_view>

#include "engine/gui/GUI.h"

namespace engine {

/// Fixed sizes in pixels, as in `{.height = 60}`. What is not fixed follows from the content and the room there is.
struct GUISize {
    std::optional<float> width{};
    std::optional<float> height{};
};

/// GUI controls that place themselves: from the top down in an area, or along the group they are in. Every `Begin`
/// needs its `End`.
namespace GUILayout {

/// Areas do not nest. Outside any, controls use the whole screen.
void BeginArea(const Rect& rect);
void EndArea();
void BeginHorizontal();
void EndHorizontal();
void BeginVertical();
void EndVertical();
/// Takes the height that is left and scrolls vertically, by a bar that is always shown. Answers the new position.
Vector2 BeginScrollView(Vector2 position, float barWidth);
void EndScrollView();

void Space(float pixels);
/// The flexible spaces of a group share the room that is left over.
void FlexibleSpace();
/// Reserves a rectangle. The answer means nothing in the layout call.
Rect GetRect(float width, float height);

/// Text is wrapped only at its line feeds.
void Label(std::string_view text, GUISize size = {});
void Box(std::string_view text, GUISize size = {});
bool Button(std::string_view text, GUISize size = {});

}  // namespace GUILayout
}  // namespace engine
