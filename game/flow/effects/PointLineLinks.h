#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}

namespace game {

class MaterialInstance;
class TextureScroller;

/// Joins points by lines of a fixed width on screen: rigging, wires, constellations.
class PointLineLinks : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PointLineLinks>& type);

    float WidthPixels = 1;
    std::vector<engine::Ref<engine::Transform>> Points;
    engine::Ref<engine::Material> LineMaterial;
    bool Loop = false;
    bool WorldSpace = false;  ///< the lines follow the points; otherwise all of these must be its siblings
    engine::Ref<TextureScroller> Scroller;
    engine::Ref<MaterialInstance> MaterialSource;  ///< its material is used in place of a copy of `LineMaterial`

    float Width = 0;

    void Start() override;
    void OnDrawGizmos() override;

private:
    void Link(engine::Transform& from, engine::Transform& to);
};

}  // namespace game
