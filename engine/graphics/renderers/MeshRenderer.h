#pragma once

#include "engine/graphics/renderers/Renderer.h"

namespace engine {

class Mesh;

/// Holds the mesh that its object's `MeshRenderer` draws, for components that build meshes at run time.
class MeshFilter final : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    void Awake() override;

    Ref<engine::Mesh> Mesh;
};

/// Draws a mesh, each section with the material of that slot. Materials beyond the sections draw the last one again.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// The mesh of the object's `MeshFilter` when that has one, else `Mesh`.
    Ref<engine::Mesh> DrawnMesh() const;
    Bounds GetBounds() const override;
    const Geometry* PrepareGeometry(const Matrix4x4& worldToCamera, Matrix4x4& toWorld) override;
    void Awake() override;

    Ref<engine::Mesh> Mesh;

private:
    friend class MeshFilter;

    Ref<MeshFilter> filter_;
};

}  // namespace engine
