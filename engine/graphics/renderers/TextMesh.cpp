/*
 * Lays text out in font pixels and turns it into geometry, doing both again only when something
 * has changed. `CurrentLayout` compares the fields with those of the last measurement, so bounds
 * and drawing share one cached layout. The geometry is filled later, in `PrepareGeometry`, and
 * also follows the generation of the font's atlas.
 */
#include "engine/graphics/renderers/TextMesh.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"

namespace engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
    type.Base<Renderer>();
    type.Field("Text", &TextMesh::Text);
    type.Field("Font", &TextMesh::Font);
    type.Field("FontSize", &TextMesh::FontSize);
    type.Field("CharacterSize", &TextMesh::CharacterSize);
    type.Field("LineSpacing", &TextMesh::LineSpacing);
    type.Field("LetterSpacing", &TextMesh::LetterSpacing);
    type.Field("Anchor", &TextMesh::Anchor);
    type.Field("Alignment", &TextMesh::Alignment);
    type.Field("Color", &TextMesh::Color);
    type.Property("text", [](const TextMesh& mesh) { return mesh.Text; });
}

// Also before it wakes, for the components that look at its material in their own `Awake`.
void TextMesh::OnValidate() { UseDefaults(); }

void TextMesh::Awake() {
    Renderer::Awake();
    UseDefaults();
}

void TextMesh::UseDefaults() {
    if (!Font) Font = engine::Font::Default();
    if (Font && !SharedMaterial()) SetMaterial(Font->GetMaterial());
}

const TextMesh::Layout& TextMesh::CurrentLayout() const {
    const TextStyle style{static_cast<float>(FontSize), LineSpacing, LetterSpacing, Alignment};
    if (layout_.text == Text && layout_.font == Font && layout_.style == style && layout_.anchor == Anchor &&
        layout_.color == Color) {
        return layout_;
    }
    const Vector2 size = Font ? Font->Measure(Text, style) : Vector2{};
    // The anchors are listed in rows of three, so `LowerRight`, 8, is column 2 and row 2: the area
    // then runs from -width to 0 and from 0 up to the height. `UpperLeft` gives 0 to the width and
    // -height to 0.
    const int column = static_cast<int>(Anchor) % 3;
    const int row = static_cast<int>(Anchor) / 3;
    const Rect area{-size.x * static_cast<float>(column) / 2, size.y * (static_cast<float>(row) / 2 - 1), size.x,
                    size.y};
    // This also puts `atlasGeneration` back to -1, which makes `PrepareGeometry` rebuild.
    return layout_ = {Text, Font, style, Anchor, Color, area};
}

Bounds TextMesh::GetBounds() const {
    const Rect& area = CurrentLayout().area;
    const Bounds local{Vector3::From(area.Center() * CharacterSize), Vector3::From(area.Size() * CharacterSize)};
    return local.Transformed(GetTransform().LocalToWorldMatrix());
}

const Geometry* TextMesh::PrepareGeometry(const Matrix4x4&, Matrix4x4& toWorld) {
    if (!Font) return nullptr;
    // `CurrentLayout` has to run before `layout_` is used below. The generation is noted ahead of
    // `AddText`, so if that call advances it, the next frame builds again.
    if (CurrentLayout().atlasGeneration != Font->AtlasGeneration()) {
        layout_.atlasGeneration = Font->AtlasGeneration();
        geometry_.Clear();
        Font->AddText(geometry_, Text, layout_.style, {layout_.area.x, layout_.area.YMax()}, Color);
        geometry_.texture = Font->Atlas();
    }
    // The geometry stays in pixels, so a new `CharacterSize` needs no rebuild.
    toWorld = toWorld * Matrix4x4::Scale({CharacterSize, CharacterSize, 1});
    return &geometry_;
}

}  // namespace engine
