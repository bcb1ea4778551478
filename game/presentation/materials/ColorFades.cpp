/*
 * Runs two kinds of timed colour change on materials. MaterialColorFade takes one snapshot of the
 * colours now in use and one of a preset's, and its Update blends all five channels between them
 * along an anchor's curve. ColorFade counts a timer down and blends a single named property
 * between two colours given beforehand. In both, Start fetches a material that later steps write
 * to, so it has to run first.
 */
#include "game/presentation/materials/ColorFades.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/presentation/materials/EasedFade.h"
#include "game/presentation/materials/MaterialInstance.h"

namespace game {

using namespace engine;

void MaterialColorFade::Preset::Describe(TypeBuilder<Preset>& type) {
    type.Field("MainPreset", &Preset::MainPreset);
    type.Field("TintPreset", &Preset::TintPreset);
    type.Field("SecondPreset", &Preset::SecondPreset);
}

void MaterialColorFade::Colors::Describe(TypeBuilder<Colors>& type) {
    type.Field("MainTint", &Colors::MainTint);
    type.Field("Tint1", &Colors::Tint1);
    type.Field("Tint2", &Colors::Tint2);
    type.Field("Tint3", &Colors::Tint3);
    type.Field("SecondTint", &Colors::SecondTint);
}

void MaterialColorFade::Describe(TypeBuilder<MaterialColorFade>& type) {
    type.Base<Behaviour>();
    type.Field("MainRenderer", &MaterialColorFade::MainRenderer);
    type.Field("SecondRenderer", &MaterialColorFade::SecondRenderer);
    type.Field("ThirdRenderer", &MaterialColorFade::ThirdRenderer);
    type.Field("Presets", &MaterialColorFade::Presets);
    type.Field("CurveSource", &MaterialColorFade::CurveSource);
    type.Field("Duration", &MaterialColorFade::Duration);
    type.Field("Instance", &MaterialColorFade::Instance);
    type.State("Fading", &MaterialColorFade::Fading);
    type.State("StartColors", &MaterialColorFade::StartColors);
    type.State("TargetColors", &MaterialColorFade::TargetColors);
    type.State("StartTime", &MaterialColorFade::StartTime);
    type.State("InstanceMaterial", &MaterialColorFade::InstanceMaterial);
    type.Method("FadeToPreset1", &MaterialColorFade::FadeToPreset1);
    type.Method("FadeToPreset2", &MaterialColorFade::FadeToPreset2);
    type.Method("FadeToPreset3", &MaterialColorFade::FadeToPreset3);
    type.Method("FadeToPreset4", &MaterialColorFade::FadeToPreset4);
}

// Takes just the main and second tints from the first preset. The instance material keeps its own
// three tints until a fade is asked for.
void MaterialColorFade::Start() {
    const Preset& first = At(Presets, 0);
    MainRenderer->OwnMaterial()->SetColor(MainTintProperty, first.MainPreset->GetColor(MainTintProperty));
    SetSecondTint(first.SecondPreset->GetColor(SecondTintProperty));
    InstanceMaterial = Instance->get_Material();
    SceneAnchor::FindIfUnset(CurveSource, SceneAnchor::kFadeEasing);
}

MaterialColorFade::Colors MaterialColorFade::ColorsOf(const Preset& materials) {
    return {materials.MainPreset->GetColor(MainTintProperty), materials.TintPreset->GetColor(Tint1Property),
            materials.TintPreset->GetColor(Tint2Property), materials.TintPreset->GetColor(Tint3Property),
            materials.SecondPreset->GetColor(SecondTintProperty)};
}

void MaterialColorFade::FadeTo(const Preset& preset) {
    TargetColors = ColorsOf(preset);
    // The live materials are passed as a Preset so that ColorsOf can read them too; their order
    // must follow Preset's fields. Because the start is what is shown now, a call in the middle of
    // a fade goes on from there without a jump, with a full Duration ahead.
    StartColors = ColorsOf({MainRenderer->OwnMaterial(), InstanceMaterial, SecondRenderer->OwnMaterial()});
    StartTime = Time::Now();
    Fading = true;
}

void MaterialColorFade::Update() {
    if (!Fading) return;
    const EasedFade fade(StartTime, Duration, CurveSource);
    // The member pointer picks the same channel from both snapshots, so all five move by one
    // shared share.
    const auto now = [&](Color Colors::*channel) {
        return Color::Lerp(StartColors.*channel, TargetColors.*channel, fade.share);
    };
    MainRenderer->OwnMaterial()->SetColor(MainTintProperty, now(&Colors::MainTint));
    InstanceMaterial->SetColor(Tint1Property, now(&Colors::Tint1));
    InstanceMaterial->SetColor(Tint2Property, now(&Colors::Tint2));
    InstanceMaterial->SetColor(Tint3Property, now(&Colors::Tint3));
    SetSecondTint(now(&Colors::SecondTint));
    // Cleared after the writes, so the last frame still draws. Its share is 1 whatever value the
    // curve ends on, which lands the colours on the target.
    Fading = !fade.isOver;
}

// The second and third renderers must stay alike: FadeTo reads the second one's tint as the start
// for both.
void MaterialColorFade::SetSecondTint(Color color) {
    SecondRenderer->OwnMaterial()->SetColor(SecondTintProperty, color);
    ThirdRenderer->OwnMaterial()->SetColor(SecondTintProperty, color);
}

void ColorFade::Describe(TypeBuilder<ColorFade>& type) {
    type.Base<Behaviour>();
    type.Field("TargetRenderer", &ColorFade::TargetRenderer);
    type.Field("PropertyName", &ColorFade::PropertyName);
    type.Field("Color0", &ColorFade::Color0);
    type.Field("Color1", &ColorFade::Color1);
    type.Field("Color2", &ColorFade::Color2);
    type.Field("Duration1", &ColorFade::Duration1);
    type.Field("Duration2", &ColorFade::Duration2);
    type.State("TargetMaterial", &ColorFade::TargetMaterial);
    type.State("FadeFrom", &ColorFade::FadeFrom);
    type.State("FadeTo", &ColorFade::FadeTo);
    type.State("Duration", &ColorFade::Duration);
    type.State("Remaining", &ColorFade::Remaining);
    type.Method("FadeToColor1", &ColorFade::FadeToColor1);
    type.Method("FadeToColor2", &ColorFade::FadeToColor2);
    type.Method("SetColor1", &ColorFade::SetColor1);
    type.Method("SetColor2", &ColorFade::SetColor2);
}

void ColorFade::Start() { TargetMaterial = TargetRenderer->OwnMaterial(); }

void ColorFade::Update() {
    if (Remaining <= 0) return;
    Remaining -= Time::Delta();
    // The share runs from 1 down to 0, hence the target comes first. With a Duration of 5 and 2
    // seconds remaining it is 0.4, so the colour is 60% of the way to FadeTo.
    TargetMaterial->SetColor(PropertyName, Color::Lerp(FadeTo, FadeFrom, Remaining / Duration));
}

// Starts from the given colour, not from the one on screen. The time must be above zero, since
// Update takes a Remaining of 0 as no fade.
void ColorFade::Begin(Color from, Color to, float seconds) {
    Duration = Remaining = seconds;
    FadeFrom = from;
    FadeTo = to;
}

void ColorFade::Show(Color color) {
    // Ends a running fade, which would otherwise overwrite the colour on the next Update.
    Remaining = 0;
    TargetMaterial->SetColor(PropertyName, color);
}

}  // namespace game
