/*
 * Keeps a renderer's material slots, gives them out shared or as private copies, and adds the
 * renderer to the compositor when it wakes. Visibility is then asked of that same compositor.
 */
#include "engine/graphics/renderers/Renderer.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/frame/Compositor.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Component>();
    type.Field("Materials", &Renderer::materials_);
    type.Property("Material", &Renderer::SharedMaterial, &Renderer::SetMaterial);
    type.Field("SortingOrder", &Renderer::SortingOrder);
    type.Property("sharedMaterial", &Renderer::SharedMaterial);
    type.Property("material", &Renderer::SharedMaterial);
    type.Property("bounds", &Renderer::GetBounds);
    type.Property("isVisible", &Renderer::IsVisible);
}

void Renderer::SetMaterial(Ref<Material> material) {
    // `front` needs an element, so the first slot is made on demand; later slots stay as they are.
    if (materials_.empty()) materials_.emplace_back();
    materials_.front() = material;
}

Ref<Material> Renderer::OwnMaterial() {
    if (!materials_.empty()) MakeOwn(materials_.front());
    return SharedMaterial();
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (Ref<Material>& slot : materials_) MakeOwn(slot);
    return materials_;
}

void Renderer::MakeOwn(Ref<Material>& slot) {
    // A copy made earlier is found in `copies_`, so asking again does not clone it twice. An empty
    // slot stays empty, and two slots with the same material get a copy each.
    if (!slot || std::ranges::any_of(copies_, [&](Ref<Material> copy) { return copy == slot; })) return;
    slot = copies_.emplace_back(slot->Clone(this));
    slot->SetName(slot->GetName() + " (Instance)");
}

bool Renderer::IsVisible() const { return IsActiveAndEnabled() && Compositor::Get().WasInView(*this); }

void Renderer::Awake() { Compositor::Get().Add(*this); }

}  // namespace engine
