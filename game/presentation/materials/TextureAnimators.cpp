/*
 * Moves or swaps the texture of a material in three ways: steadily over time, in step with a
 * rotator's angle, or one list entry per call. The first two settle in Start which material they
 * drive and then write its offset every frame. The third acts only when NextTexture is called.
 */
#include "game/presentation/materials/TextureAnimators.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/presentation/materials/MaterialInstance.h"

namespace game {

using namespace engine;

void TextureScroller::Describe(TypeBuilder<TextureScroller>& type) {
    type.Base<Behaviour>();
    type.Field("Renderers", &TextureScroller::Renderers);
    type.Field("Speed", &TextureScroller::Speed);
    type.Field("ScrollMaterial", &TextureScroller::ScrollMaterial);
    type.Field("MaterialIndex", &TextureScroller::MaterialIndex);
    type.Field("PropertyName", &TextureScroller::PropertyName);
    type.Field("Instance", &TextureScroller::Instance);
    type.State("Offset", &TextureScroller::Offset);
}

void TextureScroller::Start() {
    if (Renderers.empty()) Renderers = {GetComponent<Renderer>()};
    // A material already assigned is kept, including one that a MaterialInstance passed in through
    // set_Material during its Awake.
    if (!ScrollMaterial) ScrollMaterial = At(Renderers.front()->OwnMaterials(), MaterialIndex);
    // Comes last so that the instance's copy wins over both an assigned material and the
    // renderer's own.
    if (Instance) ScrollMaterial = Instance->get_Material();
    // Scrolling continues from the offset the material already has instead of jumping to zero.
    Offset = ScrollMaterial->GetTextureOffset(PropertyName);
}

void TextureScroller::Update() {
    // Scaling by the frame time keeps the pace independent of frame rate: 0.5 repeats per second
    // over a 0.02 second frame adds 0.01.
    Offset += Speed * Time::Delta();
    if (ScrollMaterial) ScrollMaterial->SetTextureOffset(PropertyName, Offset);
}

void RotatorTextureOffset::Describe(TypeBuilder<RotatorTextureOffset>& type) {
    type.Base<Behaviour>();
    type.Field("SourceRotator", &RotatorTextureOffset::SourceRotator);
    type.Field("DegreesPerRepeat", &RotatorTextureOffset::DegreesPerRepeat);
    type.Field("TargetRenderer", &RotatorTextureOffset::TargetRenderer);
    type.State("MaterialCopy", &RotatorTextureOffset::MaterialCopy);
}

void RotatorTextureOffset::Start() {
    // The copy keeps the offset written below off other users of the material. It is cloned for
    // the renderer, not for this component.
    MaterialCopy = TargetRenderer->OwnMaterial()->Clone(TargetRenderer);
    TargetRenderer->SetMaterial(MaterialCopy);
}

void RotatorTextureOffset::Update() {
    // Tested on each update because the field can change while running, and a float division by 0
    // would give an infinite or NaN offset instead of an error.
    if (DegreesPerRepeat == 0) throw ArgumentError("DegreesPerRepeat cannot be 0");
    // At 90 degrees per repeat, an angle of 45 gives an offset of 0.5. The offset follows the
    // angle itself, so it also runs backwards with the rotator.
    MaterialCopy->SetTextureOffset(AnimatedTextureProperty, {SourceRotator->get_Angle() / DegreesPerRepeat, 0});
}

void TextureAssigner::Describe(TypeBuilder<TextureAssigner>& type) {
    type.Base<Behaviour>();
    type.Field("Textures", &TextureAssigner::Textures);
    type.Field("Index", &TextureAssigner::Index);
    type.Field("TargetMaterial", &TextureAssigner::TargetMaterial);
    type.Method("NextTexture", &TextureAssigner::NextTexture);
}

void TextureAssigner::NextTexture() {
    // The index moves before it is used, so a list of three starting at 0 shows 1, 2, 0. An index
    // beyond the end also returns to 0. The list needs at least one texture.
    Index = Index >= Count(Textures) - 1 ? 0 : Index + 1;
    TargetMaterial->SetTexture(AnimatedTextureProperty, At(Textures, Index));
}

}  // namespace game
