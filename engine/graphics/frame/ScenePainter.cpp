/*
 * Draws the renderers that a view sees, sorted so that blending and layering come out right.
 * `Paint` first has `Collect` turn each visible renderer into one item per material slot, then
 * sorts pointers to the items and sends their calls to the device. The items point into geometry
 * that some renderers rebuild for each view, so one view has to be drawn before the next is
 * collected.
 */
#include "engine/graphics/frame/ScenePainter.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Null when the view leaves this material out.
const Shader* ShaderFor(const Material& material, const View& view) {
    const Shader* own = material.GetShader().Get();
    // Background materials are left out when the view keeps the colours already in its target,
    // since they would cover them.
    if (!own || (material.Queue() <= RenderQueue::kBackground && !view.pass.clearColor)) return nullptr;
    if (!view.replacement) return own;
    const bool tagged = view.replacementTag.empty() || std::ranges::count(own->Tags, view.replacementTag) > 0;
    return tagged ? view.replacement.Get() : nullptr;
}

}  // namespace

void ScenePainter::Add(Renderer& renderer) { renderers_.Add(renderer); }

void ScenePainter::Paint(GraphicsDevice& device, const View& view) {
    items_.clear();
    renderers_.ForEach([&](Renderer& renderer) { RunGuarded(renderer, "drawing", [&] { Collect(renderer, view); }); });

    order_.clear();
    // Pointers are taken only once `items_` is complete, because a growing vector moves its
    // elements.
    for (const Item& item : items_) order_.push_back(&item);
    std::ranges::sort(order_, {}, [](const Item* item) {
        // `sequence` differs for every item, so ties are settled the same way each time although
        // the sort is not stable.
        return std::tie(item->queue, item->sortingOrder, item->nearness, item->batch, item->sequence);
    });

    device.BeginPass(view.pass);
    for (const Item* item : order_) device.Draw(item->call);
}

void ScenePainter::Collect(Renderer& renderer, const View& view) {
    if (!view.Sees(renderer)) return;
    Matrix4x4 toWorld = renderer.GetTransform().LocalToWorldMatrix();
    // The renderer may replace `toWorld`, as those do that build their vertices in world space.
    const Geometry* geometry = renderer.PrepareGeometry(view.pass.view, toWorld);
    if (!geometry) return;

    const std::vector<Ref<Material>>& materials = renderer.SharedMaterials();
    for (int slot = 0; slot < Count(materials); ++slot) {
        const Material* material = At(materials, slot).Get();
        const Shader* shader = material ? ShaderFor(*material, view) : nullptr;
        const Geometry::Section section = geometry->SectionAt(slot);
        if (!shader || section.count == 0) continue;

        Item item{{geometry, section, material, shader, toWorld}, material->Queue(), renderer.SortingOrder};
        item.sequence = Count(items_);
        if (item.queue >= RenderQueue::kTransparent) {
            // The camera looks along its negative z, so something 10 away gets -10 and is drawn
            // before something 2 away with -2: far to near, as blending needs.
            const float nearness = view.pass.view.MultiplyPoint3x4(renderer.GetBounds().center).z;
            // A NaN would break the ordering that the sort relies on.
            item.nearness = std::isfinite(nearness) ? nearness : 0;
        } else if (slot < geometry->SectionCount()) {
            item.batch = -material->GetInstanceId();  // below 0, so that a second coat comes after the first
        }
        items_.push_back(item);
    }
}

}  // namespace engine
