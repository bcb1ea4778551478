#pragma once

#include <string>
#include <vector>

#include "engine/graphics/GraphicsDevice.h"

namespace engine {

/// What `Overlay` was asked to draw in this frame, and the loading indicator.
class OverlayLayer {
public:
    /// Areas count from the screen's bottom left.
    struct Item {
        Rect area;  ///< for a text: its top left corner, and its size as the height
        Color color;
        Ref<Texture> texture{};
        std::string text{};
        std::optional<Rect> clip{};
    };

    void Clear();
    void Add(Item item);
    /// `gizmos` go under everything else.
    void Paint(GraphicsDevice& device, const RenderPass& pass, const Geometry& gizmos);

    std::optional<Rect> clip;

private:
    void PaintItem(GraphicsDevice& device, const Item& item);
    void PaintLoadingIndicator(GraphicsDevice& device, const Rect& screen);

    std::vector<Item> items_;
    Geometry scratch_;
};

}  // namespace engine
