#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace engine {
class Material;
class Renderer;
class Texture;
}  // namespace engine

namespace game {

class MaterialInstance;
class Rotator;

/// Slides a material's texture at a constant speed.
class TextureScroller : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TextureScroller>& type);

    std::vector<engine::Ref<engine::Renderer>> Renderers;  ///< none: its own
    engine::Vector2 Speed;                                 ///< repeats per second
    engine::Vector2 Offset;
    engine::Ref<engine::Material> ScrollMaterial;  ///< unset: the first renderer's own, in slot `MaterialIndex`
    int MaterialIndex = 0;
    std::string PropertyName{AnimatedTextureProperty};
    engine::Ref<MaterialInstance> Instance;  ///< when set, its material is the one

    void set_Material(engine::Ref<engine::Material> material) { ScrollMaterial = material; }

    void Start() override;
    void Update() override;
};

/// Slides a renderer's texture with the angle of a rotator, like a belt on a wheel.
class RotatorTextureOffset : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorTextureOffset>& type);

    engine::Ref<Rotator> SourceRotator;
    float DegreesPerRepeat = 90;
    engine::Ref<engine::Renderer> TargetRenderer;
    engine::Ref<engine::Material> MaterialCopy;

    void Start() override;
    void Update() override;
};

/// Gives a material the next texture of a list, on request.
class TextureAssigner : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TextureAssigner>& type);

    std::vector<engine::Ref<engine::Texture>> Textures;
    int Index = 0;
    engine::Ref<engine::Material> TargetMaterial;

    void NextTexture();
};

}  // namespace game
