/*
 * Lays out lines of text and turns them into textured quads. Measuring and drawing share one walk
 * along the line, so the two agree on every pen position. Metrics are in ems and are multiplied by
 * the style's size at the end; the glyph's pixels come from an atlas that is built on first use
 * and fills up as characters are drawn.
 */
#include "engine/graphics/assets/Font.h"

#include "engine/core/text/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/graphics/assets/Geometry.h"
#include "engine/graphics/assets/GlyphAtlas.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/scene/content/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultFont = "fonts/Default";
constexpr std::string_view kTextShader = "shaders/Text";

/// Glyphs are drawn at about twice their size, which keeps them sharp wherever they fall between pixels. Sizes share
/// a few resolutions.
int ResolutionFor(float size) {
    // Size 18 gives 36 / 16 = 2.25, so 2 steps and 32 texels; size 1 is raised to 16 and size 100
    // held at 128.
    constexpr int kStep = 16;
    constexpr int kMostSteps = 8;
    return kStep * Mathf::Clamp(Mathf::RoundToInt(size * 2 / kStep), 1, kMostSteps);
}

template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    if (text.empty()) return;
    for (const std::string& line : Text::Split(text, '\n')) visit(Text::Decode(line));
}

/// Calls `visit(character, x)` with each character's pen position, and answers the line's width; all in ems.
template <class Visit>
float WalkLine(GlyphAtlas& glyphs, std::u32string_view line, float letterSpacing, Visit visit) {
    float x = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) x += glyphs.Kerning(line[i - 1], line[i]) + letterSpacing;
        visit(line[i], x);
        x += glyphs.Advance(line[i]);
    }
    return x;
}

}  // namespace

void Font::Describe(TypeBuilder<Font>& type) {
    type.Base<Asset>();
    type.Field("Files", &Font::Files);
}

Ref<Font> Font::Default() { return Resources::Load<Font>(kDefaultFont); }

// Defined here because the header only declares `GlyphAtlas`, which the `unique_ptr` needs whole
// to destroy it.
Font::Font() = default;
Font::~Font() = default;

// Building the atlas opens the first font file, so a bad one throws here and not at the first
// text.
void Font::OnValidate() { Glyphs(); }

GlyphAtlas& Font::Glyphs() {
    // `Files` is read only at this point; changing it later does not affect an atlas that exists.
    if (!glyphs_) glyphs_ = std::make_unique<GlyphAtlas>(Files, this);
    return *glyphs_;
}

Ref<Material> Font::GetMaterial() {
    if (!material_) {
        material_ = Material::Create(Resources::Load<Shader>(kTextShader), this);
        material_->SetName(GetName());
        // Set once is enough: the atlas edits its texture in place and never replaces it.
        material_->SetTexture(Material::kMainTexture, Atlas());
    }
    return material_;
}

Ref<Texture> Font::Atlas() { return Glyphs().GetTexture(); }
int Font::AtlasGeneration() { return Glyphs().Generation(); }

float Font::LineWidth(std::u32string_view line, const TextStyle& style) {
    return style.size * WalkLine(Glyphs(), line, style.letterSpacing, [](char32_t, float) {});
}

Vector2 Font::Measure(std::string_view text, const TextStyle& style) {
    Vector2 size;
    float spacing = 1;
    ForEachLine(text, [&](const std::u32string& line) {
        size.x = Mathf::Max(size.x, LineWidth(line, style));
        // The first line counts in full and only later ones are scaled: three lines at size 10,
        // line height 1.2 and spacing 1.5 give 12 + 18 + 18 = 48.
        size.y += Glyphs().LineHeight() * style.size * std::exchange(spacing, style.lineSpacing);
    });
    return size;
}

void Font::AddText(Geometry& geometry, std::string_view text, const TextStyle& style, Vector2 topLeft, Color color) {
    GlyphAtlas& glyphs = Glyphs();
    const float width = Measure(text, style).x;
    // Relies on the order of `TextAlignment`: 0, 0.5 or 1 of the spare width. A centred line of 60
    // in a block of 100 starts 20 in.
    const float indentShare = static_cast<float>(style.alignment) / 2;
    float baseline = topLeft.y - glyphs.Ascent() * style.size;
    ForEachLine(text, [&](const std::u32string& line) {
        const float left = topLeft.x + (width - LineWidth(line, style)) * indentShare;
        WalkLine(glyphs, line, style.letterSpacing, [&](char32_t character, float x) {
            const auto& [area, texels] = glyphs.GlyphOf(character, ResolutionFor(style.size));
            if (texels.width == 0) return;
            geometry.AddQuad(Rect{left + (x + area.x) * style.size, baseline + area.y * style.size,
                                  area.width * style.size, area.height * style.size},
                             texels, color);
        });
        baseline -= glyphs.LineHeight() * style.size * style.lineSpacing;
    });
}

}  // namespace engine
