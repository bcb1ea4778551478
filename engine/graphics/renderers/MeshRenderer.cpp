/*
 * Draws a mesh that comes from the object's filter or from the renderer itself. The mesh is looked
 * up again on each use, so one that is swapped at run time shows at once.
 */
#include "engine/graphics/renderers/MeshRenderer.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Mesh.h"

namespace engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Base<Component>();
    type.Field("Mesh", &MeshFilter::Mesh);
}

void MeshFilter::Awake() {
    // Together with the lookup in `MeshRenderer::Awake`, this links the two whichever of them
    // wakes first.
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) renderer->filter_ = this;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("Mesh", &MeshRenderer::Mesh);
}

Ref<Mesh> MeshRenderer::DrawnMesh() const { return filter_ && filter_->Mesh ? filter_->Mesh : Mesh; }

Bounds MeshRenderer::GetBounds() const {
    const Ref<engine::Mesh> mesh = DrawnMesh();
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform().LocalToWorldMatrix());
}

const Geometry* MeshRenderer::PrepareGeometry(const Matrix4x4&, Matrix4x4&) {
    const Ref<engine::Mesh> mesh = DrawnMesh();
    // Mesh vertices are in the object's space, so the caller's matrix is left as it is.
    return mesh ? &mesh->GetGeometry() : nullptr;
}

void MeshRenderer::Awake() {
    Renderer::Awake();
    filter_ = GetComponent<MeshFilter>();
}

}  // namespace engine
