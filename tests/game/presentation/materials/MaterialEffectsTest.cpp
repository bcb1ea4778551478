/*
 * Checks components that copy, drive, swap and fade materials by reading colours and floats back
 * from the renderers after a counted number of frames. Several tests compare a renderer's material
 * with the loaded asset, because effects have to write into a copy and leave the asset as it was.
 * The timed tests use frames of an eighth of a second, so that fractions of a fade come out
 * exactly and can be compared without a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/graphics/renderers/Renderer.h"
#include "engine/scene/content/Resources.h"
#include "game/flow/effects/MaterialToggle.h"
#include "game/presentation/materials/ColorFades.h"
#include "game/presentation/materials/MaterialDrivers.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/SpinningMaterial.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

/// Eight frames to a second, so that times are exact.
constexpr double kEighth = 0.125;

// Gives the loaded asset itself, so comparing it with a renderer's material tells whether the
// renderer still shows the asset or a copy.
Ref<Material> Shared(const std::string& name) { return Resources::Load<Material>("materials/" + name); }
Material& ShownBy(const Stage& stage, std::string_view object) { return *stage.Get<Renderer>(object).SharedMaterial(); }

TEST(MaterialInstance, PutsOneCopyInEverySlotAndToggleBelowItsRoot) {
    Stage stage(R"(
- name: Root
  components: {MaterialInstance: {Source: materials/Brass}}
  children:
    - {name: First, components: {MeshRenderer: {Material: materials/Brass}}}
    - name: Second
      components:
        MeshRenderer: {Materials: [materials/Stone, materials/Brass]}
        MaterialToggle: {FirstMaterial: materials/Stone, SecondMaterial: materials/Brass}
    - {name: Asleep, active: false, components: {MeshRenderer: {Material: materials/Brass}}}
- {name: Outside, components: {MeshRenderer: {Material: materials/Brass}, MaterialInstance: {}}}
)");
    const Ref<Material> copy = stage.Get<MaterialInstance>("Root").get_Material();
    EXPECT_NE(copy, Shared("Brass"));
    EXPECT_EQ(copy, &ShownBy(stage, "First"));
    // Slots are replaced one by one: Stone stays because it is not the Source, while the Brass
    // slot beside it gets the copy.
    EXPECT_EQ(stage.Get<Renderer>("Second").SharedMaterials(), (std::vector{Shared("Stone"), copy}));
    EXPECT_EQ(stage.Get<MaterialToggle>("Second").SecondMaterial, copy);
    // The copy does not reach a renderer on an inactive child, nor one outside the root. An
    // instance without a Source has no material at all.
    EXPECT_EQ(Shared("Brass"), &ShownBy(stage, "Asleep"));
    EXPECT_EQ(Shared("Brass"), &ShownBy(stage, "Outside"));
    EXPECT_FALSE(stage.Get<MaterialInstance>("Outside").get_Material());

    // Scripts may call it again, and what the renderers show must stay what effects write into.
    stage.Find("Root").SendMessage("CreateInstance");
    EXPECT_EQ(stage.Get<MaterialInstance>("Root").get_Material(), copy);
    EXPECT_EQ(copy, &ShownBy(stage, "First"));
}

TEST(MaterialDrivers, WriteWeightsBlendsAndCopies) {
    Stage stage(R"(
- {name: Half, components: {Switchable: {Weight: 0.5}, MeshRenderer: {Material: materials/Brass}}}
- {name: Offsets, components: {MaterialInstance: {Source: {base: materials/Plain, _Tint1: [2, 0, 0, 0]}}}}
- name: Driven
  components:
    MaterialInstance: {Source: materials/Plain}
    MaterialFloatAnimator: {Source: Half, RenderersB: [null, Half], Instance: .}
    ShaderPropertyDriver: {Instance: ., Blend: Half, OffsetSource: Offsets, OffsetScale: Half,
                           From: {base: materials/Plain, _Tint1: [0, 0, 0], _Tint5: [0, 0, 0]},
                           To: {base: materials/Plain, _Tint1: [1, 1, 0], _Tint5: [0, 0, 1]}}
    ShaderPropertyAnimator: {SourceMaterial: {base: materials/Plain, _Blend1: 0.25, _Blend2: 0.25},
                             Targets: [materials/Water, materials/Iron]}
)");
    stage.Step();
    const Material& driven = *stage.Get<MaterialInstance>("Driven").get_Material();
    EXPECT_EQ(driven.GetFloat(EffectAmountProperty), 0.5f);
    // Half shows 0.5 while the Brass asset stays at 0, so the animator writes into a copy
    // belonging to the renderer. The null entry ahead of Half in RenderersB must not stop it.
    EXPECT_EQ(ShownBy(stage, "Half").GetFloat(EffectAmountProperty), 0.5f);
    EXPECT_EQ(Shared("Brass")->GetFloat(EffectAmountProperty), 0);
    // The blend at weight 0.5 gives (0.5, 0.5, 0). The offset of 2 on the first channel, scaled by
    // the same 0.5, adds 1 and makes 1.5, so the sum is not clamped to 1. Tint5 has no offset and
    // is just the blend.
    EXPECT_EQ(driven.GetColor(Tint1Property), (Color{1.5f, 0.5f, 0}));
    EXPECT_EQ(driven.GetColor(Tint5Property), (Color{0, 0, 0.5f}));
    // Iron, second in Targets, receives the first blend value but not the other, although the
    // source material sets both to 0.25.
    EXPECT_EQ(Shared("Iron")->GetFloat(Blend1Property), 0.25f);
    EXPECT_EQ(Shared("Iron")->GetFloat(Blend2Property), 0);
}

TEST(TimedMaterialSwap, StartsWithAAndHoldsEachForItsIntervalAndAFrame) {
    Stage stage(R"(
- name: Lamp
  components:
    MeshRenderer: {Material: materials/Stone}
    TimedMaterialSwap: {TargetRenderer: ., MaterialA: materials/Lamp, MaterialB: materials/Iron, Interval: 0.25}
)",
                {.frameSeconds = kEighth});
    stage.Get<TimedMaterialSwap>("Lamp").StartBlinking();
    std::string initials;
    for (int frame = 0; frame < 9; ++frame) {
        stage.Step();
        initials += ShownBy(stage, "Lamp").GetName().front();
    }
    EXPECT_EQ(initials, "SSLLLIIIL");
}

TEST(SpinningMaterial, BoostsAddUpAreCappedAndWearOff) {
    Stage stage(R"(
- name: Vane
  components:
    MeshRenderer: {}
    SpinningMaterial: {Renderers: [.], Spinner: ., SpinMaterial: materials/Brass, SlowColor: [0, 0, 0], FastColor: [1, 0, 0]}
)");
    SpinningMaterial& vane = stage.Get<SpinningMaterial>("Vane");
    // All boosts come before the first frame, so the turn of 12 degrees in that frame is the
    // capped speed, at which the colour is fully FastColor. About two seconds later the speed is
    // down to 2.
    for (int i = 0; i < 3; ++i) vane.Boost();
    stage.Step();
    EXPECT_NEAR(vane.GetTransform().LocalEulerAngles().y, 12, 1e-3f);
    EXPECT_EQ(ShownBy(stage, "Vane").GetColor(), Color::Red());
    stage.Wait(2.1f);
    EXPECT_EQ(vane.Speed, 2);
}

TEST(MaterialColorFade, EasesFromThePresentColoursAndEndsOnThePreset) {
    Stage stage({.frameSeconds = kEighth});
    // Both presets have to be written before the scene that names them is loaded. Pure red and
    // pure blue make the progress of a fade readable from the channels.
    stage.Write("materials/Red.yaml",
                "{Shader: shaders/HeightPlane, _Color: [1, 0, 0], _SecondColor: [1, 0, 0], _Tint2: [1, 0, 0]}");
    stage.Write("materials/Blue.yaml",
                "{Shader: shaders/HeightPlane, _Color: [0, 0, 1], _SecondColor: [0, 0, 1], _Tint2: [0, 0, 1]}");
    stage.Load(R"(
- {name: FadeEasing, components: {SceneAnchor: {Curve: [[0, 0], [0.5, 0.25], [1, 0.5]]}}}
- {name: Second, components: {MeshRenderer: {Material: materials/Water}}}
- {name: Third, components: {MeshRenderer: {Material: materials/Water}}}
- name: Main
  components:
    MeshRenderer: {Material: materials/Sky}
    MaterialInstance: {Source: materials/Red}
    MaterialColorFade:
      {MainRenderer: ., SecondRenderer: Second, ThirdRenderer: Third, Instance: ., Duration: 1,
       Presets: [{MainPreset: materials/Red, TintPreset: materials/Red, SecondPreset: materials/Red},
                 {MainPreset: materials/Blue, TintPreset: materials/Blue, SecondPreset: materials/Blue}]}
)");
    MaterialColorFade& fade = stage.Get<MaterialColorFade>("Main");
    const auto expectAll = [&](Color color) {
        EXPECT_EQ(ShownBy(stage, "Main").GetColor(MainTintProperty), color);
        EXPECT_EQ(ShownBy(stage, "Third").GetColor(SecondTintProperty), color);
        EXPECT_EQ(fade.InstanceMaterial->GetColor(Tint2Property), color);
    };
    // The renderers start on Sky and Water, yet after one frame all three colours are red: the
    // first preset is applied without a fade being asked for.
    stage.Step();
    expectAll(Color::Red());
    fade.FadeToPreset2();
    // Four frames are half of the fade, where the curve gives 0.25, so a quarter of blue has
    // replaced red. Linear progress would give one half.
    stage.Step(4);
    expectAll({0.75f, 0, 0.25f});
    // The curve ends at 0.5, which would leave an even mix of red and blue. Full blue shows that
    // the end sets the preset's colours outright.
    stage.Step(4);
    expectAll(Color::Blue());
    EXPECT_FALSE(fade.Fading);
}

TEST(ColorFade, RunsBetweenFixedColoursUntilOneIsSet) {
    Stage stage(R"(
- name: Wall
  components:
    MeshRenderer: {Material: materials/Plain}
    ColorFade: {TargetRenderer: ., Color0: [1, 0, 0], Color1: [0, 1, 0], Color2: [0, 0, 1], Duration1: 0, Duration2: 1}
)",
                {.frameSeconds = kEighth});
    ColorFade& fade = stage.Get<ColorFade>("Wall");
    fade.FadeToColor1();
    stage.Step();
    EXPECT_EQ(ShownBy(stage, "Wall").GetColor(), Color::White()) << "a fade without a duration writes nothing";
    fade.FadeToColor2();
    stage.Step(2);
    // Two frames are a quarter of the fade, and the mix is three quarters Color1 and one quarter
    // Color2. The fade starts from the fixed Color1, not from the white on show, which would have
    // given (0.75, 0.75, 1).
    EXPECT_EQ(ShownBy(stage, "Wall").GetColor(), (Color{0, 0.75f, 0.25f}));
    // Setting a colour ends the fade that is under way: two frames later the wall is still pure
    // green, where a running fade would have written more blue.
    fade.SetColor1();
    stage.Step(2);
    EXPECT_EQ(ShownBy(stage, "Wall").GetColor(), Color::Green());
}

}  // namespace
