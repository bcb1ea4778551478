#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

class MaterialInstance;

/// The plane through a point, in the form that shaders take.
inline engine::Vector4 ShaderPlane(const engine::Vector3& normal, const engine::Vector3& point) {
    return engine::Vector4::From(normal, engine::Vector3::Dot(normal, point));
}

/// Cuts a material at the plane through its object, keeping what lies ahead.
class ClipPlaneSetter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ClipPlaneSetter>& type);

    engine::Ref<engine::Material> TargetMaterial;
    std::string PropertyName;

    void Update() override;
    void OnDrawGizmos() override;
};

/// Cuts some materials at a plane that turns with its object and lies half a unit behind it.
class DirectionShaderVector : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DirectionShaderVector>& type);

    std::vector<engine::Ref<engine::Material>> Materials;
    engine::Vector3 LocalDirection{0, 1, 0};

    void Update() override;
};

/// Cuts some material instances at the planes of two transforms, keeping what lies above both.
class UpShaderVector : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<UpShaderVector>& type);

    std::vector<engine::Ref<MaterialInstance>> Instances;
    engine::Ref<engine::Transform> PlaneA;
    engine::Ref<engine::Transform> PlaneB;
    engine::Vector4 PlaneVectorA;
    engine::Vector4 PlaneVectorB;

    void Update() override;
};

/// The same with planes that are kept edge-on to the main camera, each along a reference's forward axis.
class CameraAngleShaderVector : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CameraAngleShaderVector>& type);

    std::vector<engine::Ref<MaterialInstance>> Instances;
    engine::Ref<engine::Transform> PlaneA;
    engine::Ref<engine::Transform> PlaneB;
    engine::Ref<engine::Transform> ReferenceA;
    engine::Ref<engine::Transform> ReferenceB;

    void Update() override;
};

/// Puts a material's clip planes in the space of a transform.
class WorldToLocalMatrixFeeder : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<WorldToLocalMatrixFeeder>& type);

    engine::Ref<engine::Transform> Source;
    engine::Ref<engine::Material> TargetMaterial;  ///< optional
    engine::Ref<MaterialInstance> Instance;        ///< optional

    void Update() override;
};

}  // namespace game
