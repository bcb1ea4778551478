#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/content/Asset.h"

namespace engine {

class GlyphAtlas;
class Material;
class Texture;
struct Geometry;

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    float size = 16;  ///< the height of an em
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< in ems
    TextAlignment alignment = TextAlignment::Left;

    bool operator==(const TextStyle&) const = default;
};

/// A typeface, with others to fall back on for the characters that it lacks.
class Font final : public Asset {
public:
    static void Describe(TypeBuilder<Font>& type);
    /// "fonts/Default".
    static Ref<Font> Default();

    Font();
    ~Font() override;
    void OnValidate() override;

    /// Draws this font's glyphs in its main colour.
    Ref<Material> GetMaterial();
    /// The width and height of UTF-8 text, whose lines end at '\n'. Empty text has no size.
    Vector2 Measure(std::string_view text, const TextStyle& style);
    /// Adds a quad for each glyph, below and right of `topLeft` with y up. Texture coordinates are texels of `Atlas`.
    void AddText(Geometry& geometry, std::string_view text, const TextStyle& style, Vector2 topLeft, Color color);
    Ref<Texture> Atlas();
    /// Changes when the atlas has started afresh, so that earlier quads are wrong.
    int AtlasGeneration();

    /// Font files, in the content folder or among the system's. Only the first must exist.
    std::vector<std::string> Files;

private:
    GlyphAtlas& Glyphs();
    float LineWidth(std::u32string_view line, const TextStyle& style);

    std::unique_ptr<GlyphAtlas> glyphs_;
    Ref<Material> material_;
};

}  // namespace engine
