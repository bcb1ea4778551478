#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "game/frontend/layout/LayoutTarget.h"
#include "game/frontend/widgets/SpriteAtlas.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Draws a frame of an atlas on a tinted quad. Its object needs a mesh filter and a mesh renderer.
class UISprite : public LayoutTarget {
public:
    static void Describe(engine::TypeBuilder<UISprite>& type);

    engine::Ref<SpriteAtlas> Atlas;
    std::string FrameName;
    std::optional<AtlasEntry> Frame;  ///< cached: clear it when `FrameName` changes
    engine::Vector2 Size;             ///< layout units
    engine::Color Colour = engine::Color::White();
    engine::Color AppliedColour = engine::Color::White();  ///< what the mesh has: `Colour` faded by `Alpha`
    bool KeepMaterial = false;
    float Alpha = 1;
    engine::Vector2 PixelSize;                          ///< the frame's size in layout units
    engine::Color BaseColour = engine::Color::White();  ///< what a button restores after a press

    void Awake() override;
    void Update() override;

    /// Looks `FrameName` up, unless a frame is cached.
    const std::optional<AtlasEntry>& GetFrame();
    /// Leaves `PixelSize` as it is.
    void set_Frame(const std::optional<AtlasEntry>& entry);
    void Rebuild();

    engine::Vector2 GetPreferredSize() const override { return PixelSize; }
    engine::Vector2 GetSize() const override { return Size; }
    void SetSize(float width, float height) override;
    void SetAlpha(float alpha) override;

private:
    engine::Color FadedColour() const { return Colour.WithAlpha(Colour.a * Alpha); }

    engine::Ref<engine::MeshRenderer> renderer_;
};

}  // namespace game
