#pragma once

#include <span>

#include "engine/graphics/assets/Geometry.h"
#include "engine/scene/content/Asset.h"

namespace engine {

/// Shared triangles. Content writes a mesh as a `MeshShape`; code makes one with `Resources::Create<Mesh>(owner)`.
class Mesh final : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    const std::vector<Vector3>& Vertices() const { return geometry_.positions; }
    const std::vector<Color>& Colors() const { return geometry_.colors; }
    const std::vector<Vector2>& Uv() const { return geometry_.uv; }
    const std::vector<Vector2>& Uv2() const { return geometry_.uv2; }
    const std::vector<int>& Triangles() const { return geometry_.indices; }
    /// Always up to date with the vertices.
    const Bounds& GetBounds() const { return bounds_; }
    const Geometry& GetGeometry() const { return geometry_; }

    void Clear();
    /// Too few vertices for the present triangles are refused with a logged error.
    void SetVertices(std::span<const Vector3> vertices);
    /// Three indices each, clockwise from the front. Set the vertices first: an index out of range is a logged error.
    void SetTriangles(std::span<const int> indices);
    void SetNormals(std::span<const Vector3> normals);
    void SetColors(std::span<const Color> colors);
    void SetUv(std::span<const Vector2> uv);
    void SetUv2(std::span<const Vector2> uv2);

private:
    template <class T>
    void Assign(std::vector<T>& stream, std::span<const T> values);

    Geometry geometry_;
    Bounds bounds_;
};

}  // namespace engine
