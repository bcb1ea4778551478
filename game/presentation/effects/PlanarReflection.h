#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/content/Project.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Shader;
class Texture;
}  // namespace engine

namespace game {

/// Renders the scene mirrored in the nearest visible of some surfaces, into a texture that their materials show.
class PlanarReflection : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PlanarReflection>& type);

    /// Stands between the names of this object and the mirrored camera, and picks the shaders that are mirrored.
    static constexpr std::string_view kTag = "Reflection";

    std::vector<engine::Ref<engine::Transform>> Candidates;  ///< each has a renderer, and its up is the normal
    engine::LayerMask ReflectLayers{0};
    std::vector<engine::Ref<engine::Material>> Materials;
    engine::Ref<engine::Transform> CurrentPlane;
    engine::Ref<engine::Shader> ReplacementShader;
    bool HighQuality = false;
    engine::Color ClearColor = engine::Color::Black();
    std::string TextureProperty{ReflectionTextureProperty};
    float ClipPlaneOffset = 0.07f;
    engine::Vector3 LastCameraPosition;
    engine::Ref<engine::Camera> ReflectionCamera;
    std::vector<engine::Ref<engine::Camera>> RenderedCameras;  ///< since the last `Update`
    std::vector<engine::Ref<engine::Texture>> SavedTextures;

    /// Too late once the texture has been made.
    void UseHighQuality() { HighQuality = true; }
    void SetTargetAndRender(engine::Ref<engine::Transform> surface, engine::Camera& camera);
    void RenderReflectionFor(engine::Camera& camera);
    engine::Camera& CreateReflectionCamera(const engine::Camera& camera);
    void SetupCamera(engine::Camera& mirror) const;
    engine::Ref<engine::RenderTexture> CreateTexture(const engine::Camera& camera);
    static void ResetCamera(engine::Camera& mirror);
    void RenderReflection(const engine::Camera& camera, engine::Ref<engine::Camera> mirror);

    // Here a plane (n, d) holds the points p with Dot(n, p) + d = 0.
    static engine::Matrix4x4 CalculateReflectionMatrix(engine::Vector4 plane);
    engine::Vector4 CameraSpacePlane(const engine::Camera& camera, engine::Vector3 point, engine::Vector3 normal,
                                     float sideSign) const;
    /// The projection with `clipPlane` as its near plane.
    static engine::Matrix4x4 CalculateObliqueMatrix(engine::Matrix4x4 projection, engine::Vector4 clipPlane);
    static float Sign(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
