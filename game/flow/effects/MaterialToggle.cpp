/*
 * Keeps a renderer's material in step with the chosen one, and ties the switch's brush to the
 * plate. Choosing a material only records it; the next `Update` applies it.
 */
#include "game/flow/effects/MaterialToggle.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kAnchorName = "PlateSurface";
constexpr Vector3 kPlateSurface{0, 0, 0.13f};

}  // namespace

void MaterialToggle::Describe(TypeBuilder<MaterialToggle>& type) {
    type.Base<Behaviour>();
    type.Field("FirstMaterial", &MaterialToggle::FirstMaterial);
    type.Field("SecondMaterial", &MaterialToggle::SecondMaterial);
    type.State("Current", &MaterialToggle::Current);
    type.Method("UseFirst", &MaterialToggle::UseFirst);
    type.Method("UseSecond", &MaterialToggle::UseSecond);
}

void MaterialToggle::Start() {
    // Replaces any choice made before the start.
    UseFirst();
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<NavBrushComponent> brush = parent ? parent->GetComponentInChildren<NavBrushComponent>() : nullptr;
    if (!brush) return;
    // As a child of the plate, the anchor moves along with it. It is in place before the brush is
    // told to use it.
    brush->Anchor = Scene::Create(kAnchorName, GetTransform())->GetTransform();
    brush->Anchor->SetLocalPosition(kPlateSurface);
    brush->UseAnchor = true;
}

void MaterialToggle::Update() {
    if (!Current) return;
    Renderer& renderer = *GetComponent<Renderer>();
    // The comparison avoids setting the same material every frame, and puts the chosen one back if
    // something else replaced it.
    if (renderer.SharedMaterial() != Current) renderer.SetMaterial(Current);
}

}  // namespace game
