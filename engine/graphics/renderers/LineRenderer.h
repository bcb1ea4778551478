#pragma once

#include "engine/graphics/assets/Geometry.h"
#include "engine/graphics/renderers/Renderer.h"

namespace engine {

/// Draws a ribbon through some points, turned toward the camera. The texture runs once along it.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    /// A negative count throws `ArgumentError`, an index out of range `IndexError`.
    void SetVertexCount(int count);
    void SetPosition(int index, const Vector3& position);
    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);

    Bounds GetBounds() const override;
    const Geometry* PrepareGeometry(const Matrix4x4& worldToCamera, Matrix4x4& toWorld) override;

    std::vector<Vector3> Positions{Vector3::Zero(), Vector3::Forward()};
    float StartWidth = 1;
    float EndWidth = 1;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    bool UseWorldSpace = true;

private:
    Vector3 WorldPosition(int index) const;

    Geometry geometry_;
};

}  // namespace engine
