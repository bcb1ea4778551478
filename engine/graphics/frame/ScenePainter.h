#pragma once

#include <vector>

#include "engine/graphics/frame/View.h"
#include "engine/scene/Roster.h"

namespace engine {

/// Knows the scene's renderers, and draws those that a view sees in the right order.
class ScenePainter {
public:
    void Add(Renderer& renderer);
    void Paint(GraphicsDevice& device, const View& view);

private:
    struct Item {
        DrawCall call;
        int queue = 0;
        int sortingOrder = 0;
        float nearness = 0;  ///< 0 for what is opaque
        int batch = 0;       ///< opaque things that share a material are drawn together
        int sequence = 0;
    };

    void Collect(Renderer& renderer, const View& view);

    Roster<Renderer> renderers_;
    std::vector<Item> items_;
    std::vector<const Item*> order_;
};

}  // namespace engine
