#pragma once

#include <vector>

#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"

namespace game {

class MaterialInstance;

/// The points that `CameraRelativeFacing` lays its planes through, and the object whose sides they run along.
class ClipPlaneMarkers : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ClipPlaneMarkers>& type);

    engine::Ref<engine::Transform> Marker1;
    engine::Ref<engine::Transform> Marker2;
    engine::Ref<engine::Transform> Marker3;
    engine::Ref<engine::Transform> Marker4;
    engine::Ref<engine::Transform> Marker5;
    engine::Ref<engine::Transform> Marker6;
    engine::Ref<engine::Transform> Reference;
};

/// Cuts materials to an outline on the screen, with six clipping planes that each run along the line of sight.
class CameraRelativeFacing : public ClipPlaneMarkers {
public:
    static void Describe(engine::TypeBuilder<CameraRelativeFacing>& type);

    std::vector<engine::Ref<MaterialInstance>> MaterialsA;  ///< cut by all six
    std::vector<engine::Ref<MaterialInstance>> MaterialsB;  ///< cut by one of the upright two, and by the last two
    engine::Ref<ClipPlaneMarkers> Source;                   ///< its markers are taken at the start

    engine::Vector3 CameraForward;
    engine::Vector4 Plane1;
    engine::Vector4 Plane2;
    engine::Vector4 Plane3;
    engine::Vector4 Plane4;
    engine::Vector4 Plane5;
    engine::Vector4 Plane6;

    void Start() override;
    void Update() override;

private:
    /// The plane through `marker` that holds the line of sight and `edge`; the marker's up is turned to its normal.
    engine::Vector4 LayPlane(engine::Transform& marker, const engine::Vector3& edge) const;
    void WriteMaterialsA() const;
    void WriteMaterialsB();
};

}  // namespace game
