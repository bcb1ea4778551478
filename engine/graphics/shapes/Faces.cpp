/*
 * Builds the polygons of a parametric shape, wound clockwise as seen from outside. Shapes are made
 * in one of two ways: an outline in the xy plane is extruded along z, or level loops are joined by
 * bands from the bottom up. Most are made in a unit box and scaled afterwards, while those with a
 * thickness or an outline of their own work at full size. Faces without area may come out, and
 * `NormalOf` marks them with a zero normal so that the caller can drop them.
 */
#include "engine/graphics/shapes/Faces.h"

#include <algorithm>

#include "engine/graphics/shapes/MeshShape.h"

namespace engine {
namespace {

using Faces = std::vector<Face>;
using Outline = std::vector<Vector2>;

/// Positive when a, b, c turn counter-clockwise.
float Turning(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// An ear is a corner that turns clockwise and has no other point inside its triangle or on its
// edge. Points are compared by value, so a second point at the same place as a corner does not
// block the cut. A corner on a straight line is no ear.
bool IsEar(const Outline& outline, Vector2 a, Vector2 b, Vector2 c) {
    return Turning(a, b, c) < 0 && std::ranges::none_of(outline, [&](Vector2 p) {
               return p != a && p != b && p != c && Turning(a, b, p) <= 0 && Turning(b, c, p) <= 0 &&
                      Turning(c, a, p) <= 0;
           });
}

/// Cuts ears off a clockwise outline. One that crosses itself runs out of ears and is left partly open.
std::vector<Outline> Triangulate(Outline outline) {
    std::vector<Outline> triangles;
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const Vector2 before = outline[(i + outline.size() - 1) % outline.size()];
        const Vector2 after = outline[(i + 1) % outline.size()];
        if (IsEar(outline, before, outline[i], after)) {
            triangles.push_back({before, outline[i], after});
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            // A cut changes the corners on both sides of it, so the search starts over. It ends
            // when two points are left, or when a whole pass finds no ear; an outline of n points
            // gives at most n - 2 triangles.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

/// Draws an outline in the xy plane out along z.
Faces Extrude(Outline outline, float depth) {
    float area = 0;
    // The fan adds up to twice the signed area, which is positive for a counter-clockwise outline,
    // also when it is concave. Such an outline is reversed, because the ear test and the winding
    // of the sides below both expect clockwise.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turning(outline[0], outline[i - 1], outline[i]);
    if (area > 0) std::ranges::reverse(outline);

    const auto front = [=](Vector2 point) { return Vector3::From(point, -depth / 2); };
    const auto back = [=](Vector2 point) { return Vector3::From(point, depth / 2); };
    Faces faces;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        faces.push_back({front(a), back(a), back(b), front(b)});
    }
    // A face has to be convex and the outline need not be, so both ends are made of triangles. The
    // far end takes them in reverse order to face the other way.
    for (const Outline& triangle : Triangulate(outline)) {
        faces.push_back({front(triangle[0]), front(triangle[1]), front(triangle[2])});
        faces.push_back({back(triangle[2]), back(triangle[1]), back(triangle[0])});
    }
    return faces;
}

Faces Scaled(Faces faces, const Vector3& size) {
    for (Face& face : faces) {
        for (Vector3& corner : face) corner = Vector3::Scale(corner, size);
    }
    return faces;
}

/// Draws a side view, whose x is the shape's z, across the unit box.
Faces ExtrudeSideView(Outline outline) {
    Faces faces = Extrude(std::move(outline), 1);
    for (Face& face : faces) {
        // This is a quarter turn about y, not a plain swap of x and z: a swap would mirror the
        // shape and turn its faces inside out.
        for (Vector3& corner : face) corner = {-corner.z, corner.y, corner.x};
    }
    return faces;
}

/// Joins two level loops that run counter-clockwise from above, facing outward when `upper` is the higher.
void AddBand(Faces& faces, const Face& lower, const Face& upper, bool closed = true) {
    // An open band leaves out the face from the last point back to the first: loops of four points
    // give four faces when closed and three when open. Both loops need the same number of points.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        faces.push_back({lower[i], upper[i], upper[next], lower[next]});
    }
}

/// A solid through level loops, from the lowest up.
Faces Loft(const std::vector<Face>& loops) {
    // The loops run counter-clockwise from above, which is clockwise from below, so the lowest
    // serves as the bottom as it is and the highest is reversed for the top.
    Faces faces{loops.front(), Face(loops.back().rbegin(), loops.back().rend())};
    for (std::size_t i = 1; i < loops.size(); ++i) AddBand(faces, loops[i - 1], loops[i]);
    return faces;
}

Face Square(float half, float y) { return {{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}}; }

/// A side, not a corner, looks along +x: four sides make a square that is aligned with the axes.
Face Circle(int sides, float radius, float y) {
    Face loop;
    for (int i = 0; i < sides; ++i) {
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * Mathf::kPi / static_cast<float>(sides);
        loop.push_back({radius * Mathf::Cos(angle), y, radius * Mathf::Sin(angle)});
    }
    return loop;
}

Faces Ball(int sides, bool upperHalfOnly) {
    // Twelve sides give a ball six bands from pole to pole, and a dome three from its rim to the
    // top. The minimum of two keeps a ball of three sides from becoming flat.
    const int bands = Mathf::Max(2, upperHalfOnly ? sides / 4 : sides / 2);
    std::vector<Face> loops;
    for (int i = 0; i <= bands; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(bands);
        const float latitude = Mathf::kPi * (upperHalfOnly ? share / 2 : share - 0.5f);
        // The dome's sine runs from 0 to 1 and is lowered by a half, so it fills the unit box from
        // -0.5 to 0.5 just as the ball does.
        const float height = upperHalfOnly ? Mathf::Sin(latitude) - 0.5f : Mathf::Sin(latitude) / 2;
        // Rounding can make the cosine slightly negative at a pole, which would turn the loop
        // inside out.
        loops.push_back(Circle(sides, Mathf::Max(0.0f, Mathf::Cos(latitude) / 2), height));
    }
    return Loft(loops);
}

Outline StairsOutline(int steps) {
    const float step = 1 / static_cast<float>(steps);
    Outline outline{{0.5f, 0.5f}, {0.5f, -0.5f}};
    // With two steps this adds (-0.5, -0.5), (-0.5, 0), (0, 0) and (0, 0.5); the edge back to the
    // first point is the top tread.
    for (int i = 0; i < steps; ++i) {
        const float start = static_cast<float>(i) * step - 0.5f;
        outline.insert(outline.end(), {{start, start}, {start, start + step}});
    }
    return outline;
}

Outline ArchOutline(const MeshShape& shape) {
    const Vector2 half = shape.Size.XY() / 2;
    const float radius = Mathf::Max(0.0f, half.x - shape.Thickness);
    const float crown = half.y - shape.Thickness;
    // The curve is a half circle where there is room and is flattened where there is not. At size
    // 2 by 2 and thickness 0.15 the rise is 0.85 and the curve starts at y = 0; at a height of 0.5
    // the rise is cut to 0.35 and it starts at the floor.
    const float rise = Mathf::Min(radius, crown + half.y);
    const int segments = Mathf::Max(2, shape.Sides * 2 / 3);
    Outline outline{{-radius, -half.y}, {-half.x, -half.y}, {-half.x, half.y},
                    {half.x, half.y},   {half.x, -half.y},  {radius, -half.y}};
    for (int i = 0; i <= segments; ++i) {
        const float angle = Mathf::kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector2 point{radius * Mathf::Cos(angle), crown - rise + rise * Mathf::Sin(angle)};
        // When the curve starts at the floor, its ends meet the feet of the opening, and the
        // repeated points are left out.
        if (point != outline.back() && point != outline.front()) outline.push_back(point);
    }
    return outline;
}

Faces Ring(const MeshShape& shape) {
    const auto arc = [&](float inset, float y) {
        Face points;
        // There is one point more than there are sides, so that a full ring ends where it began
        // and its bands can stay open. Closing them would put a wall across the gap of a partial
        // arc.
        for (int i = 0; i <= shape.Sides; ++i) {
            const float angle = shape.Arc * Mathf::kDeg2Rad * static_cast<float>(i) / static_cast<float>(shape.Sides);
            points.push_back({Mathf::Max(0.0f, shape.Size.x / 2 - inset) * Mathf::Cos(angle), y,
                              Mathf::Max(0.0f, shape.Size.z / 2 - inset) * Mathf::Sin(angle)});
        }
        return points;
    };
    const float top = shape.Size.y / 2;
    // In this order the four bands are the outer wall, the top, the inner wall and the bottom, all
    // facing outward.
    const Face rails[] = {arc(0, -top), arc(0, top), arc(shape.Thickness, top), arc(shape.Thickness, -top)};
    Faces faces;
    for (int i = 0; i < 4; ++i) AddBand(faces, rails[i], rails[(i + 1) % 4], false);
    if (shape.Arc < 360) {
        faces.push_back({rails[3].front(), rails[2].front(), rails[1].front(), rails[0].front()});
        faces.push_back({rails[0].back(), rails[1].back(), rails[2].back(), rails[3].back()});
    }
    return faces;
}

Face Reversed(Face face) {
    std::ranges::reverse(face);
    return face;
}

/// The shapes that only stretch with their size.
Faces UnitFaces(const MeshShape& shape) {
    const int sides = shape.Sides;
    switch (shape.Shape) {
        // The upper square has shrunk to a point, so the top face has no area.
        case ShapeKind::Pyramid: return Loft({Square(0.5f, -0.5f), Square(0, 0.5f)});
        case ShapeKind::Wedge: return ExtrudeSideView({{-0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}});
        case ShapeKind::Stairs: return ExtrudeSideView(StairsOutline(shape.Steps));
        case ShapeKind::Roof: return Extrude({{-0.5f, -0.5f}, {0, 0.5f}, {0.5f, -0.5f}}, 1);
        case ShapeKind::Cylinder: return Loft({Circle(sides, 0.5f, -0.5f), Circle(sides, shape.Taper / 2, 0.5f)});
        case ShapeKind::Cone: return Loft({Circle(sides, 0.5f, -0.5f), Circle(sides, 0, 0.5f)});
        case ShapeKind::Sphere: return Ball(sides, false);
        case ShapeKind::Dome: return Ball(sides, true);
        case ShapeKind::Quad: return {Face{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}};
        // `Square` and `Circle` face down as they are wound, so the flat shapes are reversed to
        // face up.
        case ShapeKind::Plane: return {Reversed(Square(0.5f, 0))};
        case ShapeKind::Disc: return {Reversed(Circle(sides, 0.5f, 0))};
        // `FacesOf` handles arches, prisms and rings itself, which leaves the box for this case.
        default: return Loft({Square(0.5f, -0.5f), Square(shape.Taper / 2, 0.5f)});
    }
}

}  // namespace

Faces FacesOf(const MeshShape& shape) {
    switch (shape.Shape) {
        // These use the size themselves: scaling them afterwards would stretch the thickness too.
        // A prism takes just its depth from `Size`, as its outline is already in local units.
        case ShapeKind::Arch: return Extrude(ArchOutline(shape), shape.Size.z);
        case ShapeKind::Prism: return Extrude(shape.Outline, shape.Size.z);
        case ShapeKind::Ring: return Ring(shape);
        default: return Scaled(UnitFaces(shape), shape.Size);
    }
}

Vector3 NormalOf(const Face& face) {
    Vector3 sum;
    // Summing over the fan gives a quad with two corners at one point, as at the tip of a cone,
    // the normal of its other triangle. For a flat face the length of the sum is twice the area.
    for (std::size_t i = 2; i < face.size(); ++i) sum += Vector3::Cross(face[i - 1] - face[0], face[i] - face[0]);
    // Not `Normalized`, which would give up on the faces of small props.
    constexpr float kLeastArea = 1e-10f;
    const float length = sum.Magnitude();
    return length > kLeastArea ? sum / length : Vector3::Zero();
}

}  // namespace engine
