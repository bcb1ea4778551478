#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class MaterialInstance;
class Switchable;

/// Writes a number, which a clip may move, as its renderer's effect amount.
class MaterialFloatSetter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MaterialFloatSetter>& type);

    float Value = 0;
    engine::Ref<engine::Renderer> TargetRenderer;
    engine::Ref<engine::Material> CachedMaterial;

    void Start() override;
    void Update() override;
};

/// Writes a switch's weight as the effect amount of some renderers and of a material instance.
class MaterialFloatAnimator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MaterialFloatAnimator>& type);

    std::vector<engine::Ref<engine::Renderer>> RenderersA;  ///< entries may be empty
    std::vector<engine::Ref<engine::Renderer>> RenderersB;
    engine::Ref<MaterialInstance> Instance;  ///< optional
    engine::Ref<Switchable> Source;

    void Update() override;
};

/// Keeps the tints and blends of some materials equal to those of another.
class ShaderPropertyAnimator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ShaderPropertyAnimator>& type);

    engine::Ref<engine::Material> SourceMaterial;  ///< optional
    std::vector<engine::Ref<engine::Material>> Targets;
    bool CopyBlend2 = false;
    bool CopyTint8 = true;
    bool CopyTint7 = true;

    void Update() override;
};

/// Blends a material instance's tints between those of two materials, by a switch's weight.
class ShaderPropertyDriver : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ShaderPropertyDriver>& type);

    engine::Ref<MaterialInstance> Instance;
    engine::Ref<engine::Material> From;
    engine::Ref<engine::Material> To;
    engine::Ref<MaterialInstance> OffsetSource;  ///< optional: its first three tints, scaled, become the offsets
    engine::Ref<Switchable> OffsetScale;
    engine::Ref<Switchable> Blend;
    bool HasTint5 = false;
    engine::Color Offset1 = engine::Color::Clear();
    engine::Color Offset2 = engine::Color::Clear();
    engine::Color Offset3 = engine::Color::Clear();

    void Apply();

    void Start() override;
    void Update() override { Apply(); }
};

/// Shows one of two materials, or blinks between them.
class TimedMaterialSwap : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TimedMaterialSwap>& type);

    engine::Ref<engine::Renderer> TargetRenderer;
    engine::Ref<engine::Material> MaterialA;  ///< unset: the renderer's own
    engine::Ref<engine::Material> MaterialB;
    float Interval = 0.1f;  ///< seconds
    bool Blinking = false;
    float Timer = 0;
    engine::Ref<engine::Material> NextMaterial;

    void ShowMaterialA();
    void ShowMaterialB();
    void StartBlinking();
    void StopBlinking() { Blinking = false; }

    void Start() override;
    void Update() override;

private:
    void ScheduleAfter(engine::Ref<engine::Material> shown);
};

}  // namespace game
