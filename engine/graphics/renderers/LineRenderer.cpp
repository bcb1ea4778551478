/*
 * Builds a ribbon of two vertices per point that is turned toward the camera. `PrepareGeometry`
 * rebuilds it for each view, because its sideways direction depends on where the camera looks.
 * `WorldPosition` serves both the bounds and the geometry, so the two agree on the space of the
 * points.
 */
#include "engine/graphics/renderers/LineRenderer.h"

#include "engine/Scripting.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("Positions", &LineRenderer::Positions);
    type.Field("StartWidth", &LineRenderer::StartWidth);
    type.Field("EndWidth", &LineRenderer::EndWidth);
    type.Field("StartColor", &LineRenderer::StartColor);
    type.Field("EndColor", &LineRenderer::EndColor);
    type.Field("UseWorldSpace", &LineRenderer::UseWorldSpace);
}

void LineRenderer::SetVertexCount(int count) {
    // Checked before the cast, which would turn -1 into an enormous size.
    if (count < 0) throw ArgumentError("a line cannot have fewer than no vertices");
    Positions.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, const Vector3& position) { At(Positions, index) = position; }

void LineRenderer::SetWidth(float start, float end) {
    StartWidth = start;
    EndWidth = end;
}

void LineRenderer::SetColors(Color start, Color end) {
    StartColor = start;
    EndColor = end;
}

Vector3 LineRenderer::WorldPosition(int index) const {
    // The clamp lets callers ask for the neighbours of an end point and get the end point itself.
    // There has to be at least one point.
    const Vector3& position = At(Positions, Mathf::Clamp(index, 0, Count(Positions) - 1));
    return UseWorldSpace ? position : GetTransform().TransformPoint(position);
}

Bounds LineRenderer::GetBounds() const {
    if (Positions.empty()) return {GetTransform().Position(), {}};
    Bounds bounds{WorldPosition(0), {}};
    for (int i = 1; i < Count(Positions); ++i) bounds.Encapsulate(WorldPosition(i));
    bounds.Expand(Mathf::Max(StartWidth, EndWidth));
    return bounds;
}

const Geometry* LineRenderer::PrepareGeometry(const Matrix4x4& worldToCamera, Matrix4x4& toWorld) {
    const int count = Count(Positions);
    // One point has no direction, and `count - 1` would be a division by zero below.
    if (count < 2) return nullptr;
    const Vector3 towardCamera = worldToCamera.GetRow(2).XYZ();
    // The vertices are in world space already, whatever `UseWorldSpace` says.
    toWorld = Matrix4x4::Identity();
    geometry_.Clear();
    for (int i = 0; i < count; ++i) {
        // Counts points, not distance: with three points the shares are 0, 0.5 and 1 however far
        // apart they lie.
        const float share = static_cast<float>(i) / static_cast<float>(count - 1);
        // Runs from the previous point to the next, so that a bend is shared between the pieces on
        // both sides.
        const Vector3 along = WorldPosition(i + 1) - WorldPosition(i - 1);
        const Vector3 side =
            Vector3::Cross(along, towardCamera).Normalized() * (Mathf::Lerp(StartWidth, EndWidth, share) / 2);
        geometry_.positions.insert(geometry_.positions.end(), {WorldPosition(i) - side, WorldPosition(i) + side});
        geometry_.uv.insert(geometry_.uv.end(), {{share, 0}, {share, 1}});
        geometry_.colors.insert(geometry_.colors.end(), 2, Color::Lerp(StartColor, EndColor, share));
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i + 1. For point 1 this gives 0, 1, 3 and 0, 3, 2, the two
        // triangles back to point 0.
        for (const int corner : {-2, -1, 1, -2, 1, 0}) geometry_.indices.push_back(2 * i + corner);
    }
    return &geometry_;
}

}  // namespace engine
