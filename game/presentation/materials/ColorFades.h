#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class MaterialInstance;
class SceneAnchor;

/// Fades a scene's backdrop and lighting from whatever they are to one of four presets.
class MaterialColorFade : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MaterialColorFade>& type);

    struct Preset {
        static void Describe(engine::TypeBuilder<Preset>& type);

        engine::Ref<engine::Material> MainPreset;    ///< gives the main tint
        engine::Ref<engine::Material> TintPreset;    ///< gives the first three tints
        engine::Ref<engine::Material> SecondPreset;  ///< gives the second tint
    };

    struct Colors {
        static void Describe(engine::TypeBuilder<Colors>& type);

        engine::Color MainTint;
        engine::Color Tint1;
        engine::Color Tint2;
        engine::Color Tint3;
        engine::Color SecondTint;
    };

    engine::Ref<engine::Renderer> MainRenderer;
    engine::Ref<engine::Renderer> SecondRenderer;
    engine::Ref<engine::Renderer> ThirdRenderer;
    std::vector<Preset> Presets{4};
    engine::Ref<SceneAnchor> CurveSource;  ///< unset: the level's fade easing
    float Duration = 5;                    ///< seconds
    bool Fading = false;
    Colors StartColors;
    Colors TargetColors;
    float StartTime = 0;
    engine::Ref<MaterialInstance> Instance;
    engine::Ref<engine::Material> InstanceMaterial;

    void FadeToPreset1() { FadeTo(engine::At(Presets, 0)); }
    void FadeToPreset2() { FadeTo(engine::At(Presets, 1)); }
    void FadeToPreset3() { FadeTo(engine::At(Presets, 2)); }
    void FadeToPreset4() { FadeTo(engine::At(Presets, 3)); }

    void Start() override;
    void Update() override;

private:
    static Colors ColorsOf(const Preset& materials);
    void FadeTo(const Preset& preset);
    void SetSecondTint(engine::Color color);
};

/// Fades one colour of a renderer's own material from a first value to a second, and on to a third.
class ColorFade : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ColorFade>& type);

    engine::Ref<engine::Renderer> TargetRenderer;
    engine::Ref<engine::Material> TargetMaterial;
    std::string PropertyName{MainTintProperty};
    engine::Color Color0 = engine::Color::Clear();
    engine::Color Color1 = engine::Color::Clear();
    engine::Color Color2 = engine::Color::Clear();
    engine::Color FadeFrom = engine::Color::Clear();
    engine::Color FadeTo = engine::Color::Clear();
    float Duration1 = 5;  ///< seconds
    float Duration2 = 5;
    float Duration = 0;
    float Remaining = 0;

    void FadeToColor1() { Begin(Color0, Color1, Duration1); }
    void FadeToColor2() { Begin(Color1, Color2, Duration2); }
    void SetColor1() { Show(Color1); }
    void SetColor2() { Show(Color2); }

    void Start() override;
    void Update() override;

private:
    void Begin(engine::Color from, engine::Color to, float seconds);
    void Show(engine::Color color);
};

}  // namespace game
