#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class MeshFilter;
}

namespace game {

class NavBrushComponent;
class Walker;

/// The square of light or shadow under a walker, on a child of it. It is a strip of rows so that it can bend where a
/// floor meets a slope, and each row fades as it turns edge-on to the camera.
class CharacterMeshStrip : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CharacterMeshStrip>& type);

    float HalfWidth = 0.5f;
    engine::Ref<engine::MeshFilter> Filter;
    // Two to a row, left then right, from the back to the front.
    std::vector<engine::Vector3> Vertices;
    std::vector<engine::Vector3> RowNormals;
    std::vector<engine::Color> Colors;
    bool Initialized = false;

    /// The walker calls this once it has moved.
    void UpdateMesh();

    void Start() override;

private:
    void BuildMesh();
    void Bend(NavBrushComponent& from, NavBrushComponent& to);
    void ComputeRowNormals();
    void TurnAlongStep(const NavBrushComponent& to);
    bool FadeRows(float weight, const engine::Vector3& viewDirection);

    engine::Ref<Walker> walker_;
};

}  // namespace game
