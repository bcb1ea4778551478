/*
 * Holds a mesh's geometry, built from content by way of `MeshShape` or set stream by stream from
 * code. The setters for vertices and triangles refuse data that would leave an index without its
 * vertex, so vertices go in before the triangles that use them. Each accepted stream invalidates
 * the geometry's cache, and the bounds are computed again whenever positions change.
 */
#include "engine/graphics/assets/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/graphics/shapes/MeshShape.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {
namespace {

bool AllInRange(std::span<const int> indices, int vertexCount) {
    return std::ranges::all_of(indices, [=](int index) { return index >= 0 && index < vertexCount; });
}

}  // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Base<Asset>();
    type.Property("vertices", &Mesh::Vertices);
    type.Property("triangles", &Mesh::Triangles);
    type.Property("colors", &Mesh::Colors);
    type.Property("vertexCount", [](const Mesh& mesh) { return Count(mesh.Vertices()); });
    type.Property("bounds", &Mesh::GetBounds);
    type.ReadWith([](Mesh& mesh, const Node& node, ValueReader& values) {
        mesh.geometry_ = values.Read<MeshShape>(node).Build();
        mesh.bounds_ = mesh.geometry_.ComputeBounds();
    });
}

void Mesh::Clear() {
    geometry_.Clear();
    bounds_ = {};
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    // Only a shrinking mesh can strand its indices: going from 8 vertices to 4 is refused while an
    // index 5 remains, and nothing is changed then.
    if (vertices.size() < geometry_.positions.size() && !AllInRange(geometry_.indices, Count(vertices))) {
        Log::Error(Format("Mesh '{}': {} vertices are too few for its triangles", GetName(), vertices.size()), this);
        return;
    }
    Assign(geometry_.positions, vertices);
    bounds_ = geometry_.ComputeBounds();
}

void Mesh::SetTriangles(std::span<const int> indices) {
    // An empty list passes both tests and leaves the mesh without triangles.
    if (indices.size() % 3 != 0 || !AllInRange(indices, Count(geometry_.positions))) {
        Log::Error(Format("Mesh '{}': a triangle's index is missing or out of range", GetName()), this);
        return;
    }
    Assign(geometry_.indices, indices);
    geometry_.sections.clear();
}

void Mesh::SetNormals(std::span<const Vector3> normals) { Assign(geometry_.normals, normals); }
void Mesh::SetColors(std::span<const Color> colors) { Assign(geometry_.colors, colors); }
void Mesh::SetUv(std::span<const Vector2> uv) { Assign(geometry_.uv, uv); }
void Mesh::SetUv2(std::span<const Vector2> uv) { Assign(geometry_.uv2, uv); }

template <class T>
void Mesh::Assign(std::vector<T>& stream, std::span<const T> values) {
    // A caller may hand back the mesh's own stream, such as `Vertices()`, and `assign` must not
    // read from the vector that it overwrites. The cache is dropped in either case.
    if (values.data() != stream.data()) stream.assign(values.begin(), values.end());
    geometry_.cache.Invalidate();
}

}  // namespace engine
