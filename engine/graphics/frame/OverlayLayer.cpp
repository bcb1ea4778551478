/*
 * Keeps the rectangles, textures and texts asked for through `Overlay` and paints them over the
 * finished picture. The static functions turn areas that count from the top left into ones that
 * count from the bottom left and add them to the shared layer. `Paint` draws the gizmos, then the
 * items in the order they were added, then the loading indicator, so later things cover earlier
 * ones. Each item is built in `scratch_` and drawn on its own.
 */
#include "engine/graphics/frame/OverlayLayer.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/assets/Font.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/scene/content/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kFlatMaterial = "materials/Interface";
constexpr std::string_view kDotMaterial = "materials/Particle";

Rect FromBottomLeft(const Rect& area) {
    // On a screen 600 high, an area with y 10 and height 20 ends at 30 from the top, so its lower
    // edge is at 570 from the bottom.
    return {area.x, static_cast<float>(Screen::Height()) - area.YMax(), area.width, area.height};
}

void Draw(GraphicsDevice& device, const Geometry& geometry, const Material& material, std::optional<Rect> clip = {}) {
    device.Draw({&geometry, geometry.SectionAt(0), &material, &*material.GetShader(), Matrix4x4::Identity(), clip});
}

}  // namespace

void OverlayLayer::Clear() {
    items_.clear();
    // A clip set in one frame would otherwise still cut the items of the next.
    clip.reset();
}

void OverlayLayer::Add(Item item) {
    // The clip is copied now, so a later `SetClip` changes only items added after it.
    item.clip = clip;
    items_.push_back(std::move(item));
}

void OverlayLayer::Paint(GraphicsDevice& device, const RenderPass& pass, const Geometry& gizmos) {
    const bool loading = Device::Get().LoadingIndicatorShown;
    // With nothing to show, not even a pass is begun.
    if (gizmos.indices.empty() && items_.empty() && !loading) return;
    device.BeginPass(pass);
    if (!gizmos.indices.empty()) Draw(device, gizmos, *Resources::Load<Material>(kFlatMaterial));
    for (const Item& item : items_) PaintItem(device, item);
    if (loading) PaintLoadingIndicator(device, pass.viewport);
}

void OverlayLayer::PaintItem(GraphicsDevice& device, const Item& item) {
    // The device gets a pointer to `scratch_`, which the next item overwrites, so it must be done
    // with the geometry when `Draw` returns.
    scratch_.Clear();
    if (item.text.empty()) {
        scratch_.AddQuad(item.area, kWholeTexture, item.color);
        scratch_.texture = item.texture;
        Draw(device, scratch_, *Resources::Load<Material>(kFlatMaterial), item.clip);
    } else {
        Font& font = *Font::Default();
        font.AddText(scratch_, item.text, {item.area.height}, item.area.Min(), item.color);
        scratch_.texture = font.Atlas();
        Draw(device, scratch_, *font.GetMaterial(), item.clip);
    }
}

/// A ring of dots in the middle of the screen, with the brightest running round it.
void OverlayLayer::PaintLoadingIndicator(GraphicsDevice& device, const Rect& screen) {
    constexpr int kDots = 10;
    const float radius = screen.width / 28;
    const float dot = radius / 2;
    scratch_.Clear();
    for (int i = 0; i < kDots; ++i) {
        const float share = static_cast<float>(i) / kDots;
        const float angle = share * 2 * Mathf::kPi;
        // Sine for x and cosine for y put dot 0 at the top and let the others follow clockwise.
        const Vector2 middle = screen.Center() + Vector2{Mathf::Sin(angle), Mathf::Cos(angle)} * radius;
        // The brightness jumps where `share` passes the time and fades behind it. At time 0.25,
        // dot 2 (share 0.2) gets 0.95 and is nearly white, while dot 3 (share 0.3) gets 0.05 and
        // is nearly at the lowest value.
        const float brightness = Mathf::Lerp(0.15f, 1, Mathf::Repeat(share - Time::Realtime(), 1));
        scratch_.AddQuad(Rect{middle.x - dot / 2, middle.y - dot / 2, dot, dot}, kWholeTexture,
                         Color::White().WithAlpha(brightness));
    }
    Draw(device, scratch_, *Resources::Load<Material>(kDotMaterial));
}

void Overlay::DrawRect(const Rect& area, Color color) { DrawTexture(area, nullptr, color); }

void Overlay::DrawTexture(const Rect& area, Ref<Texture> texture, Color tint) {
    Slot<OverlayLayer>().Add({FromBottomLeft(area), tint, texture});
}

void Overlay::DrawText(Vector2 topLeft, std::string_view text, float size, Color color) {
    // An item with an empty text would be painted as a rectangle.
    if (text.empty()) return;
    const Rect corner{topLeft.x, static_cast<float>(Screen::Height()) - topLeft.y, 0, size};
    Slot<OverlayLayer>().Add({corner, color, nullptr, std::string(text)});
}

Vector2 Overlay::MeasureText(std::string_view text, float size) { return Font::Default()->Measure(text, {size}); }

void Overlay::SetClip(std::optional<Rect> area) {
    Slot<OverlayLayer>().clip = area ? std::optional(FromBottomLeft(*area)) : std::nullopt;
}

}  // namespace engine
