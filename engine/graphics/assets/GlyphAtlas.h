#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

class Texture;

/// A font's files: measures their glyphs, and draws those that are asked for into one texture.
class GlyphAtlas {
public:
    struct Glyph {
        Rect area;    ///< in ems from the pen, y up
        Rect texels;  ///< empty for a blank
    };

    /// Throws `ContentError` unless the first file is a font. The others are opened when a character needs them.
    GlyphAtlas(std::span<const std::string> files, Ref<Object> owner);
    ~GlyphAtlas();

    // In ems.
    float Ascent() const;
    float LineHeight() const;
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right) const;

    /// Drawn with that many texels to the em.
    const Glyph& GlyphOf(char32_t character, int resolution);
    Ref<Texture> GetTexture() const { return texture_; }
    int Generation() const { return generation_; }

private:
    struct Typeface {
        std::string file;
        std::string bytes{};  ///< of a file in the content folder; FreeType reads from them
        FT_FaceRec_* face = nullptr;
        bool tried = false;
    };

    FT_FaceRec_* Open(Typeface& typeface);
    /// The first that has the character, or else the first of all.
    FT_FaceRec_* FaceFor(char32_t character);
    Glyph Rasterize(char32_t character, int resolution);
    Vector2 Reserve(int width, int height);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    std::vector<Typeface> typefaces_;
    std::map<char32_t, float> advances_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    Ref<Texture> texture_;
    int generation_ = 0;

    // Glyphs stand in rows, filled from the bottom left.
    int penX_ = 0;
    int rowBottom_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine
