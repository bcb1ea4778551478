#pragma once

#include <vector>

#include "engine/graphics/assets/Geometry.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class ShapeKind {
    Box,
    Pyramid,
    Wedge,
    Stairs,
    Roof,
    Arch,
    Prism,
    Cylinder,
    Cone,
    Ring,
    Sphere,
    Dome,
    Quad,
    Plane,
    Disc
};

/// A mesh as content writes it: one parametric shape, or a group of them. See docs/content/graphics.md.
struct MeshShape {
    static void Describe(TypeBuilder<MeshShape>& type);

    /// Flat-shaded triangles, with a section for each slot.
    Geometry Build() const;

    ShapeKind Shape = ShapeKind::Box;
    Vector3 Size{1, 1, 1};
    Vector3 Center;
    Vector3 Rotation;  ///< Euler degrees
    float Taper = 1;
    int Steps = 4;
    int Sides = 12;
    float Thickness = 0.15f;
    float Arc = 360;  ///< degrees
    std::vector<Vector2> Outline;
    std::vector<MeshShape> Parts;  ///< with any, it is a group and has no shape of its own

    engine::Color Color = engine::Color::White();
    int Slot = -1;  ///< -1: its group's
    int Count = 1;
    Vector3 Step;
    Vector3 Turn;
};

}  // namespace engine
