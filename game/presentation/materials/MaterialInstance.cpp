/*
 * Clones the source material once, then walks everything under the root and swaps the source for
 * the clone wherever it is referenced. Awake normally triggers this, but CreateInstance can also
 * be called from scripts. Renderers, toggles and an optional scroller all end up pointing at the
 * same clone, so a property written through get_Material shows on all of them and leaves the
 * source as it was.
 */
#include "game/presentation/materials/MaterialInstance.h"

#include <utility>

#include "engine/Scripting.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/PhaseOrder.h"
#include "game/flow/effects/MaterialToggle.h"
#include "game/presentation/materials/TextureAnimators.h"

namespace game {

using namespace engine;

void MaterialInstance::Describe(TypeBuilder<MaterialInstance>& type) {
    type.Base<Behaviour>();
    type.Field("Source", &MaterialInstance::Source);
    type.State("Instance", &MaterialInstance::Instance);
    type.Field("Root", &MaterialInstance::Root);
    type.Field("Scroller", &MaterialInstance::Scroller);
    type.Field("LogReplacements", &MaterialInstance::LogReplacements);
    type.Property("Material", &MaterialInstance::get_Material);
    type.Method("CreateInstance", &MaterialInstance::CreateInstance);
    // get_Material returns null until Awake has run, so components that read it depend on where
    // this phase falls among the other Awake calls.
    type.Order(Callback::Awake, PhaseOrder::kAwakeProviders);
}

void MaterialInstance::Awake() { CreateInstance(); }

void MaterialInstance::CreateInstance() {
    // Scripts may call this again; a second copy would be on no renderer.
    if (!Source || std::exchange(made_, true)) return;
    // The root must be settled first: it is handed to Clone and is also where both searches below
    // begin.
    if (!Root) Root = GetTransform();
    // The renderers that share the copy may outlast this component.
    Instance = Source->Clone(Root);
    Instance->SetName(Source->GetName() + " (Instance)");
    if (Scroller) Scroller->set_Material(Instance);

    for (const Ref<Renderer>& renderer : Root->GetComponentsInChildren<Renderer>()) ReplaceOn(*renderer);
    for (const Ref<MaterialToggle>& toggle : Root->GetComponentsInChildren<MaterialToggle>()) {
        // A toggle keeps its own references to materials, so one that names the source must be
        // redirected as well, or it would still refer to the shared material.
        if (toggle->FirstMaterial == Source) toggle->FirstMaterial = Instance;
        if (toggle->SecondMaterial == Source) toggle->SecondMaterial = Instance;
    }
}

void MaterialInstance::ReplaceOn(Renderer& renderer) {
    if (renderer.SharedMaterial() == Source) renderer.SetMaterial(Instance);

    // Read after the single material is set, so that writing the list back at the end does not
    // undo that change.
    std::vector<Ref<Material>> materials = renderer.SharedMaterials();
    for (int slot = 0; slot < Count(materials); ++slot) {
        Ref<Material>& material = At(materials, slot);
        if (LogReplacements) Log::Info(Format("{}: {}", slot, material ? material->GetName() : "none"), material);
        // Source is not null here, so empty slots are passed over. With slots {Source, other,
        // Source}, 0 and 2 are replaced and 1 stays.
        if (material != Source) continue;
        material = Instance;
        if (LogReplacements) Log::Info(Format("Put {}: {} is replaced", Instance->GetName(), slot), GetGameObject());
    }
    renderer.SetMaterials(std::move(materials));
}

}  // namespace game
