#pragma once

#include <vector>

#include "engine/graphics/assets/Geometry.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Camera;

/// What `Gizmos` was asked to draw in this frame.
class GizmoLayer {
public:
    enum class Shape { Line, Cube, WireCube, Sphere, WireSphere, Icon };

    struct Item {
        Shape shape;
        Vector3 from;  ///< or the middle
        Vector3 to;    ///< or the size
        Color color;
        Matrix4x4 matrix;
    };

    void Clear();
    /// Has every component draw its gizmos, each starting with white and the identity.
    void Collect();
    void Add(Shape shape, const Vector3& from, const Vector3& to) { items.push_back({shape, from, to, color, matrix}); }
    /// The items as the main camera sees them, in screen pixels.
    const Geometry& Flatten();

    std::vector<Item> items;
    Color color = Color::White();
    Matrix4x4 matrix;

private:
    void AddItem(const Item& item, const Camera& camera);
    void AddLine(Vector2 from, Vector2 to, Color lineColor);
    void AddDisc(Vector2 middle, float radius, int sides, Color discColor);

    Geometry geometry_;
};

}  // namespace engine
