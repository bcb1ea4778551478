#pragma once

#include <string>

#include "engine/graphics/assets/Font.h"
#include "engine/graphics/assets/Geometry.h"
#include "engine/graphics/renderers/Renderer.h"

namespace engine {

/// Which point of a block of text lies on its object's origin.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Draws text in its object's xy plane. It is its own renderer, and starts with its font's material.
class TextMesh final : public Renderer {
public:
    static void Describe(TypeBuilder<TextMesh>& type);

    /// Follows the fields at once.
    Bounds GetBounds() const override;
    const Geometry* PrepareGeometry(const Matrix4x4& worldToCamera, Matrix4x4& toWorld) override;
    void OnValidate() override;
    void Awake() override;

    std::string Text;
    Ref<engine::Font> Font;   ///< unset: the default font
    int FontSize = 32;        ///< pixels to the em
    float CharacterSize = 1;  ///< local units to one of those pixels
    float LineSpacing = 1;
    float LetterSpacing = 0;  ///< in ems
    TextAnchor Anchor = TextAnchor::MiddleCenter;
    TextAlignment Alignment = TextAlignment::Center;
    engine::Color Color = engine::Color::White();

private:
    /// What the text was last measured with.
    struct Layout {
        std::string text;
        Ref<engine::Font> font;
        TextStyle style;
        TextAnchor anchor = TextAnchor::UpperLeft;
        engine::Color color;
        Rect area;  ///< pixels
        int atlasGeneration = -1;
    };

    void UseDefaults();
    const Layout& CurrentLayout() const;

    mutable Layout layout_;
    Geometry geometry_;
};

}  // namespace engine
