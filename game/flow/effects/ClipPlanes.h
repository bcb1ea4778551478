#pragma once

#include <vector>

#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}

namespace game {

class MaterialInstance;

/// Cuts away whatever its materials would draw above this object's own ground plane.
class ClipPlaneFeeder : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ClipPlaneFeeder>& type);

    std::vector<engine::Ref<engine::Material>> Materials;

    void Start() override { Update(); }
    void Update() override;
};

/// Shows its targets only in an upright band of the screen, between two points beside an anchor: B on the left,
/// A on the right.
class ViewSlabClipper : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ViewSlabClipper>& type);

    engine::Ref<engine::Transform> Anchor;
    std::vector<engine::Ref<MaterialInstance>> Targets;
    engine::Vector3 OffsetA{0.5f, 0, 0.5f};  ///< both in the space of the anchor's parent
    engine::Vector3 OffsetB{-0.5f, 0, 0.5f};

    engine::Vector4 Plane;  ///< the last one written

    void Update() override;

private:
    engine::Vector3 BesideAnchor(const engine::Vector3& offset) const;
};

}  // namespace game
