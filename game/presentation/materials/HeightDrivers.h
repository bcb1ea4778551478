#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace game {

class MaterialInstance;
class SceneAnchor;

/// Keeps an upward plane of a material instance at the height of a transform.
class MaterialVectorHeight : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MaterialVectorHeight>& type);

    engine::Ref<MaterialInstance> Instance;
    engine::Ref<engine::Transform> HeightSource;
    std::string PropertyName;  ///< empty: the first clip plane
    bool UseLocalHeight = false;
    engine::Vector4 Value;

    void Start() override;
    void Update() override;
};

/// The same for a first clip plane that looks down.
class MaterialVectorDepth : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MaterialVectorDepth>& type);

    engine::Ref<MaterialInstance> Instance;
    engine::Ref<engine::Transform> HeightSource;
    engine::Vector4 Value;

    void Update() override;
};

/// Eases a downward plane after the player's height, and sends it far below on request.
class HeightShaderVector : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HeightShaderVector>& type);

    engine::Ref<MaterialInstance> Instance;
    engine::Ref<SceneAnchor> CurveSource;  ///< unset: the level's fade easing
    float Duration = 0;                    ///< seconds
    engine::Ref<engine::Material> InstanceMaterial;
    bool Fading = false;
    bool FollowPlayer = true;
    engine::Vector4 CurrentVector;
    engine::Vector4 TargetVector{0, -1, 0, 149};
    float StartTime = 0;

    void StartFade();

    void Start() override;
    void Update() override;
};

/// Shows some renderers when a transform rises above a height, and hides them when it sinks again.
class HeightRendererToggle : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HeightRendererToggle>& type);

    std::vector<engine::Ref<engine::Renderer>> Renderers;
    engine::Ref<engine::Transform> Target;
    float Threshold = 0;
    bool Shown = false;

    void Update() override;
};

/// Names a mesh renderer for others to find.
class RendererReference : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RendererReference>& type);

    engine::Ref<engine::MeshRenderer> MeshRendererRef;  ///< unset: its own

    void Start() override;
};

}  // namespace game
