/*
 * Reads font files through FreeType and packs the glyphs that are asked for into one growing
 * texture. A character is looked up in the typefaces in order, and fallback files are opened only
 * when the search reaches them. Metrics are kept per character, drawn glyphs per character and
 * resolution. When the texture can grow no further, all drawn glyphs are dropped, and the
 * generation tells users that their texture coordinates are out of date.
 */
#include "engine/graphics/assets/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/text/Format.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/scene/content/Resources.h"

namespace engine {
namespace {

constexpr const char* kSystemFolders[] = {"/usr/share/fonts/truetype/", "/usr/local/share/fonts/", "/usr/share/fonts/"};
constexpr int kWidth = 1024;
constexpr int kFirstHeight = 128;
constexpr int kGreatestHeight = 4096;
constexpr int kMargin = 4;  ///< texels around a glyph, so that its smaller mipmaps do not take in its neighbours

// For example, 1024 units in a face with 2048 to the em are 0.5.
float InEms(FT_Face face, long units) { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }

}  // namespace

GlyphAtlas::GlyphAtlas(std::span<const std::string> files, Ref<Object> owner) : library_(nullptr, &FT_Done_FreeType) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw InvalidOperationError("FreeType did not start");
    library_.reset(library);
    // All entries are added before any is opened, and none later: FreeType keeps pointing into an
    // entry's bytes, which must not move.
    for (const std::string& file : files) typefaces_.push_back({file});
    if (typefaces_.empty()) throw ContentError("a font needs Files");
    // From here on the first typeface has a face, which the metrics and `FaceFor` use unchecked.
    if (!Open(typefaces_.front())) throw ContentError(Format("the font file {} is missing or damaged", files.front()));
    texture_ = Texture::Create(owner, kWidth, kFirstHeight);
    texture_->Fill(Color::Clear());
}

// The faces go with the library, and must go before the bytes that they read.
GlyphAtlas::~GlyphAtlas() { library_.reset(); }

FT_Face GlyphAtlas::Open(Typeface& typeface) {
    // A file that failed is not tried again; its face stays null.
    if (std::exchange(typeface.tried, true)) return typeface.face;
    FT_Face face = nullptr;
    if (std::optional<std::string> bytes = Resources::ReadFile(typeface.file)) {
        typeface.bytes = std::move(*bytes);
        FT_New_Memory_Face(library_.get(), reinterpret_cast<const FT_Byte*>(typeface.bytes.data()),
                           static_cast<FT_Long>(typeface.bytes.size()), 0, &face);
    }
    for (const char* folder : kSystemFolders) {
        // Reached with a face already open when the content folder had a usable file, so that one
        // wins over the system's.
        if (!face) FT_New_Face(library_.get(), (folder + typeface.file).c_str(), 0, &face);
    }
    if (face && FT_IS_SCALABLE(face)) typeface.face = face;
    return typeface.face;
}

FT_Face GlyphAtlas::FaceFor(char32_t character) {
    for (Typeface& typeface : typefaces_) {
        // Glyph index 0 means that the face lacks the character.
        if (Open(typeface) && FT_Get_Char_Index(typeface.face, character) != 0) return typeface.face;
    }
    return typefaces_.front().face;
}

float GlyphAtlas::Ascent() const { return InEms(typefaces_.front().face, typefaces_.front().face->ascender); }
float GlyphAtlas::LineHeight() const { return InEms(typefaces_.front().face, typefaces_.front().face->height); }

float GlyphAtlas::Advance(char32_t character) {
    // The entry is made before measuring, so control characters and failed loads stay at zero
    // width and are not looked up again.
    const auto [entry, isNew] = advances_.try_emplace(character, 0.0f);
    if (isNew && character >= ' ') {
        FT_Face face = FaceFor(character);
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) entry->second = InEms(face, face->glyph->advance.x);
    }
    return entry->second;
}

// Uses the first typeface for both characters, whichever face draws them. If FreeType reports an
// error, the zeroed vector leaves the pair unkerned.
float GlyphAtlas::Kerning(char32_t left, char32_t right) const {
    FT_Face face = typefaces_.front().face;
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &kerning);
    return InEms(face, kerning.x);
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphOf(char32_t character, int resolution) {
    const auto known = glyphs_.find({character, resolution});
    if (known != glyphs_.end()) return known->second;
    const Glyph glyph = Rasterize(character, resolution);
    // Looked up afresh, because `Rasterize` may have emptied the map. The reference stays good
    // until the atlas next starts afresh.
    return glyphs_[{character, resolution}] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterize(char32_t character, int resolution) {
    if (character <= ' ') return {};
    FT_Face face = FaceFor(character);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(resolution));
    // Unhinted outlines keep the proportions of the unscaled advances, and embedded bitmaps are
    // passed over.
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // A glyph that is blank or too big for the atlas gets empty texels, which text drawing skips.
    if (width == 0 || height == 0 || std::max(width, height) + 2 * kMargin > kWidth) return {};

    // Comes before the image is touched, since it may clear or enlarge it.
    const Vector2 corner = Reserve(width + 2 * kMargin, height + 2 * kMargin);
    Image& image = texture_->EditImage();
    const int left = Mathf::ToInt(corner.x) + kMargin;
    const int top = Mathf::ToInt(corner.y) + kMargin + height - 1;
    // FreeType's rows here run downward and the atlas's upward. For a height of 10 at corner 0,
    // the first row lands at 13 and the last at 4. Coverage goes into alpha over white, leaving
    // the colour to the quad.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.Set(left + x, top - y, {1, 1, 1, bitmap.buffer[y * bitmap.pitch + x] / 255.0f});
        }
    }

    // The quad takes in half the margin, where filtering spreads the edge.
    constexpr float kBorder = kMargin / 2.0f;
    const Vector2 size{static_cast<float>(width) + 2 * kBorder, static_cast<float>(height) + 2 * kBorder};
    const float em = 1 / static_cast<float>(resolution);
    // At 32 texels to the em, a 12 by 20 bitmap with left 1 and top 20 gets x = -1/32, y = -2/32,
    // width 16/32 and height 24/32. Both rectangles include the same border, so they match.
    return {{(static_cast<float>(face->glyph->bitmap_left) - kBorder) * em,
             (static_cast<float>(face->glyph->bitmap_top - height) - kBorder) * em, size.x * em, size.y * em},
            {corner.x + kBorder, corner.y + kBorder, size.x, size.y}};
}

Vector2 GlyphAtlas::Reserve(int width, int height) {
    // A row is closed when the next glyph does not fit: 1000 + 40 passes 1024, so the pen returns
    // to 0 above the tallest glyph of the row.
    if (penX_ + width > kWidth) {
        penX_ = 0;
        rowBottom_ += std::exchange(rowHeight_, 0);
    }
    if (rowBottom_ + height > kGreatestHeight) {
        glyphs_.clear();
        texture_->Fill(Color::Clear());
        penX_ = rowBottom_ = rowHeight_ = 0;
        ++generation_;
    }
    // Growing upward leaves every glyph at its texels.
    while (rowBottom_ + height > texture_->Height()) {
        Image& image = texture_->EditImage();
        image.height *= 2;
        image.bytes.resize(image.bytes.size() * 2);
    }
    const Vector2 corner{static_cast<float>(penX_), static_cast<float>(rowBottom_)};
    penX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return corner;
}

}  // namespace engine
