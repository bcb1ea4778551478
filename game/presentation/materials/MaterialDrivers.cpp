/*
 * Pushes values into materials from a number, a switch's weight, another material or a timer.
 * Apart from the swap, the behaviours here write on every Update and do not test for a change, so
 * a value set on the same property elsewhere lasts at most until their next write.
 * ShaderPropertyDriver mixes two source materials and adds offsets on top. TimedMaterialSwap
 * leaves properties alone and exchanges the renderer's whole material, with ScheduleAfter choosing
 * what comes next.
 */
#include "game/presentation/materials/MaterialDrivers.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

void MaterialFloatSetter::Describe(TypeBuilder<MaterialFloatSetter>& type) {
    type.Base<Behaviour>();
    type.Field("Value", &MaterialFloatSetter::Value);
    type.Field("TargetRenderer", &MaterialFloatSetter::TargetRenderer);
    type.State("CachedMaterial", &MaterialFloatSetter::CachedMaterial);
}

void MaterialFloatSetter::Start() { CachedMaterial = TargetRenderer->OwnMaterial(); }

void MaterialFloatSetter::Update() { CachedMaterial->SetFloat(EffectAmountProperty, Value); }

void MaterialFloatAnimator::Describe(TypeBuilder<MaterialFloatAnimator>& type) {
    type.Base<Behaviour>();
    type.Field("RenderersA", &MaterialFloatAnimator::RenderersA);
    type.Field("RenderersB", &MaterialFloatAnimator::RenderersB);
    type.Field("Instance", &MaterialFloatAnimator::Instance);
    type.Field("Source", &MaterialFloatAnimator::Source);
}

// Reads the weight once, so both lists and the instance get the same amount in a frame. Empty
// renderer entries are skipped, but Source must be set.
void MaterialFloatAnimator::Update() {
    const float weight = Source->Weight;
    for (const auto* renderers : {&RenderersA, &RenderersB}) {
        for (const Ref<Renderer>& renderer : *renderers) {
            if (renderer) renderer->OwnMaterial()->SetFloat(EffectAmountProperty, weight);
        }
    }
    if (Instance) Instance->get_Material()->SetFloat(EffectAmountProperty, weight);
}

void ShaderPropertyAnimator::Describe(TypeBuilder<ShaderPropertyAnimator>& type) {
    type.Base<Behaviour>();
    type.Field("SourceMaterial", &ShaderPropertyAnimator::SourceMaterial);
    type.Field("Targets", &ShaderPropertyAnimator::Targets);
    type.Field("CopyBlend2", &ShaderPropertyAnimator::CopyBlend2);
    type.Field("CopyTint8", &ShaderPropertyAnimator::CopyTint8);
    type.Field("CopyTint7", &ShaderPropertyAnimator::CopyTint7);
}

void ShaderPropertyAnimator::Update() {
    if (!SourceMaterial) return;
    for (const Ref<Material>& target : Targets) {
        Material& to = *target;
        const auto copy = [&](std::string_view property) {
            // A property that the source lacks is left alone, so the target keeps its own value
            // for it. Colours and blends alike are copied as vectors.
            if (SourceMaterial->HasProperty(property)) to.SetVector(property, SourceMaterial->GetVector(property));
        };
        for (const std::string_view property : {Blend1Property, Tint1Property, Tint2Property, Tint3Property,
                                                Tint4Property, Tint5Property, Tint6Property}) {
            copy(property);
        }
        if (CopyTint7) copy(Tint7Property);
        if (CopyTint8) copy(Tint8Property);
        if (CopyBlend2) copy(Blend2Property);
    }
}

void ShaderPropertyDriver::Describe(TypeBuilder<ShaderPropertyDriver>& type) {
    type.Base<Behaviour>();
    type.Field("Instance", &ShaderPropertyDriver::Instance);
    type.Field("From", &ShaderPropertyDriver::From);
    type.Field("To", &ShaderPropertyDriver::To);
    type.Field("OffsetSource", &ShaderPropertyDriver::OffsetSource);
    type.Field("OffsetScale", &ShaderPropertyDriver::OffsetScale);
    type.Field("Blend", &ShaderPropertyDriver::Blend);
    type.Field("Offset1", &ShaderPropertyDriver::Offset1);
    type.Field("Offset2", &ShaderPropertyDriver::Offset2);
    type.Field("Offset3", &ShaderPropertyDriver::Offset3);
    type.State("HasTint5", &ShaderPropertyDriver::HasTint5);
    type.Method("Apply", &ShaderPropertyDriver::Apply);
}

// The fifth tint is blended only if the instance and both ends have it. This is tested once, so an
// Apply that comes before Start leaves that tint out, and a later change of materials is not
// noticed.
void ShaderPropertyDriver::Start() {
    HasTint5 = Instance->get_Material()->HasProperty(Tint5Property) && From->HasProperty(Tint5Property) &&
               To->HasProperty(Tint5Property);
}

void ShaderPropertyDriver::Apply() {
    // Needs both the source and its scale; if either is unset, the offsets keep the values they
    // hold. A tint channel of 0.5 at a weight of 0.4 gives an offset of 0.2.
    if (OffsetSource && OffsetScale) {
        const Material& offsets = *OffsetSource->get_Material();
        Offset1 = offsets.GetColor(Tint1Property) * OffsetScale->Weight;
        Offset2 = offsets.GetColor(Tint2Property) * OffsetScale->Weight;
        Offset3 = offsets.GetColor(Tint3Property) * OffsetScale->Weight;
    }
    const float weight = Blend->Weight;
    Material& material = *Instance->get_Material();
    const auto blend = [&](std::string_view property, Color offset = Color::Clear()) {
        // The offset is added after the blend, so Blend's weight does not reduce it. From 0.2 to
        // 0.6 at a weight of 0.5 gives 0.4, and an offset of 0.1 makes it 0.5.
        material.SetColor(property, Color::Lerp(From->GetColor(property), To->GetColor(property), weight) + offset);
    };
    blend(Tint1Property, Offset1);
    blend(Tint2Property, Offset2);
    blend(Tint3Property, Offset3);
    blend(Tint4Property);
    blend(Tint8Property);
    if (HasTint5) blend(Tint5Property);
}

void TimedMaterialSwap::Describe(TypeBuilder<TimedMaterialSwap>& type) {
    type.Base<Behaviour>();
    type.Field("TargetRenderer", &TimedMaterialSwap::TargetRenderer);
    type.Field("MaterialA", &TimedMaterialSwap::MaterialA);
    type.Field("MaterialB", &TimedMaterialSwap::MaterialB);
    type.Field("Interval", &TimedMaterialSwap::Interval);
    type.Field("Blinking", &TimedMaterialSwap::Blinking);
    type.State("Timer", &TimedMaterialSwap::Timer);
    type.State("NextMaterial", &TimedMaterialSwap::NextMaterial);
    type.Method("ShowMaterialA", &TimedMaterialSwap::ShowMaterialA);
    type.Method("ShowMaterialB", &TimedMaterialSwap::ShowMaterialB);
    type.Method("StartBlinking", &TimedMaterialSwap::StartBlinking);
    type.Method("StopBlinking", &TimedMaterialSwap::StopBlinking);
}

void TimedMaterialSwap::Start() {
    // Gives blinking a material to return to when none was assigned; one that was assigned is
    // kept.
    if (!MaterialA && TargetRenderer) MaterialA = TargetRenderer->OwnMaterial();
}

void TimedMaterialSwap::ShowMaterialA() { TargetRenderer->SetMaterial(MaterialA); }
void TimedMaterialSwap::ShowMaterialB() { TargetRenderer->SetMaterial(MaterialB); }

void TimedMaterialSwap::StartBlinking() {
    Blinking = true;
    // Begins from whatever the renderer shows now, so the first swap comes after a full wait and
    // goes to the other material.
    ScheduleAfter(TargetRenderer->SharedMaterial());
}

void TimedMaterialSwap::Update() {
    // Once blinking stops, the material shown at that moment stays until one of the Show methods
    // is called.
    if (!Blinking) return;
    // Counting down and swapping never share a frame, so a swap comes one frame after the timer
    // runs out. With an Interval of 0.1 and frames of 0.04 seconds, the timer goes to 0.06, 0.02
    // and -0.02, and the fourth frame swaps. The overshoot is dropped, as ScheduleAfter sets a
    // full Interval again.
    if (Timer > 0) {
        Timer -= Time::Delta();
    } else {
        TargetRenderer->SetMaterial(NextMaterial);
        ScheduleAfter(NextMaterial);
    }
}

void TimedMaterialSwap::ScheduleAfter(Ref<Material> shown) {
    // Any material other than MaterialA, even one that is neither of the two, is followed by
    // MaterialA.
    NextMaterial = shown == MaterialA ? MaterialB : MaterialA;
    Timer = Interval;
}

}  // namespace game
