/*
 * Reads a shape from content, checks its limits, and builds one geometry from it and its nested
 * parts. `Assembly` walks down the tree, passing on pose, color and slot, and repeats a shape or a
 * group `Count` times. Triangles are collected by slot while the vertices go into shared arrays,
 * so `Finish` has to come last to join the index lists into sections.
 */
#include "engine/graphics/shapes/MeshShape.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/graphics/shapes/Faces.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {
namespace {

constexpr int kMostDivisions = 256;
constexpr int kMostSlots = 16;
constexpr double kMostFaces = 200'000;

/// An upper bound, as a real number because nested copies multiply.
double EstimateFaces(const MeshShape& shape) {
    double faces = 0;
    for (const MeshShape& part : shape.Parts) faces += EstimateFaces(part);
    if (shape.Parts.empty()) faces = static_cast<double>(FacesOf(shape).size());
    // Copies of a group multiply those inside it: 10 copies of a group that holds 20 boxes of 6
    // faces make 1200. Faces without area are counted here though they are dropped later.
    return faces * shape.Count;
}

void Read(MeshShape& shape, const Node& node, ValueReader& values) {
    values.ReadMembers(node, Value::Of(shape));
    if (shape.Sides < 3 || shape.Sides > kMostDivisions) node.Fail("Sides must be from 3 to 256");
    if (shape.Steps < 1 || shape.Steps > kMostDivisions) node.Fail("Steps must be from 1 to 256");
    // A negative slot passes, since it means the one inherited from the group.
    if (shape.Slot >= kMostSlots) node.Fail("Slot must be below 16");
    if (shape.Count < 1) node.Fail("Count must be at least 1");
    if (shape.Shape == ShapeKind::Prism && (shape.Outline.size() < 3 || Count(shape.Outline) > kMostDivisions)) {
        node.Fail("a Prism needs an Outline of 3 to 256 points");
    }
    // The estimate builds the faces of the shapes, which divides by `Sides` and `Steps`, so their
    // ranges are checked first.
    if (EstimateFaces(shape) > kMostFaces) node.Fail("the mesh has too many faces");
}

/// Gathers the faces of a shape and its parts into one geometry.
class Assembly {
public:
    void Add(const MeshShape& shape, const Matrix4x4& parent, Color color, int slot) {
        // Colors multiply down the tree, while a slot replaces the inherited one.
        color *= shape.Color;
        if (shape.Slot >= 0) slot = shape.Slot;
        const Matrix4x4 pose = Matrix4x4::TRS(shape.Center, Quaternion::Euler(shape.Rotation), Vector3::One());
        // The copies differ in their place alone, so the faces are made once.
        const std::vector<Face> faces = shape.Parts.empty() ? FacesOf(shape) : std::vector<Face>();
        for (int copy = 0; copy < shape.Count; ++copy) {
            const auto times = static_cast<float>(copy);
            // Reading from the right, a point is posed, turned about the parent's origin and then
            // moved by the step. A shape centered at (2, 0, 0) with a `Turn` of (0, 90, 0) and a
            // `Count` of 4 thus stands at four places around a circle of radius 2. Copy 0 keeps
            // the plain pose.
            const Matrix4x4 place =
                parent * Matrix4x4::TRS(shape.Step * times, Quaternion::Euler(shape.Turn * times), Vector3::One()) *
                pose;
            for (const MeshShape& part : shape.Parts) Add(part, place, color, slot);
            for (const Face& face : faces) AddFace(face, shape.Size, place, color, slot);
        }
    }

    Geometry Finish() {
        for (const std::vector<int>& indices : slots_) {
            // The start is taken before the indices are added. A slot without triangles still gets
            // an empty section, so section numbers match slots: 36 indices in slot 0 and 6 in slot
            // 2 give {0, 36}, {36, 0} and {36, 6}.
            geometry_.sections.push_back({Count(geometry_.indices), Count(indices)});
            geometry_.indices.insert(geometry_.indices.end(), indices.begin(), indices.end());
        }
        return std::move(geometry_);
    }

private:
    void AddFace(const Face& face, const Vector3& size, const Matrix4x4& place, Color color, int slot) {
        const Vector3 normal = NormalOf(face);
        if (normal.SqrMagnitude() == 0) return;
        // Faces do not share vertices, because each corner carries the normal of its own face.
        const int first = Count(geometry_.positions);
        for (const Vector3& corner : face) {
            geometry_.positions.push_back(place.MultiplyPoint3x4(corner));
            // `place` is built from turns and moves without scale, so the normal keeps its length.
            geometry_.normals.push_back(place.MultiplyVector(normal));
            geometry_.colors.push_back(color);
            geometry_.uv.push_back(TextureCoordinates(corner, normal, size));
        }
        if (slot >= Count(slots_)) slots_.resize(static_cast<std::size_t>(slot) + 1);
        // A fan is enough because faces are convex: a quad becomes corners 0, 1, 2 and 0, 2, 3.
        for (int i = 2; i < Count(face); ++i) {
            At(slots_, slot).insert(At(slots_, slot).end(), {first, first + i - 1, first + i});
        }
    }

    /// The texture covers each side of the shape's box once, upright as seen from outside.
    static Vector2 TextureCoordinates(const Vector3& corner, const Vector3& normal, const Vector3& size) {
        const auto share = [&](int axis, float direction) {
            // A flat axis has no extent to divide by, so it takes the middle of the texture.
            // Otherwise a corner at -0.5 on an axis of size 1 gives 0, or 1 when the direction is
            // negative.
            return size[axis] == 0 ? 0.5f : 0.5f + Mathf::Sign(direction) * corner[axis] / size[axis];
        };
        const Vector3 facing = Vector3::Abs(normal);
        // The largest part of the normal picks the side of the box. On a tie y goes first, then z,
        // so a slope of 45 degrees is mapped from above.
        if (facing.y >= facing.x && facing.y >= facing.z) return {share(0, 1), share(2, 1)};
        if (facing.x > facing.z) return {share(2, normal.x), share(1, 1)};
        return {share(0, -normal.z), share(1, 1)};
    }

    Geometry geometry_;
    std::vector<std::vector<int>> slots_;
};

}  // namespace

void MeshShape::Describe(TypeBuilder<MeshShape>& type) {
    type.Field("Shape", &MeshShape::Shape);
    type.Field("Size", &MeshShape::Size);
    type.Field("Center", &MeshShape::Center);
    type.Field("Rotation", &MeshShape::Rotation);
    type.Field("Taper", &MeshShape::Taper);
    type.Field("Steps", &MeshShape::Steps);
    type.Field("Sides", &MeshShape::Sides);
    type.Field("Thickness", &MeshShape::Thickness);
    type.Field("Arc", &MeshShape::Arc);
    type.Field("Outline", &MeshShape::Outline);
    type.Field("Parts", &MeshShape::Parts);
    type.Field("Color", &MeshShape::Color);
    type.Field("Slot", &MeshShape::Slot);
    type.Field("Count", &MeshShape::Count);
    type.Field("Step", &MeshShape::Step);
    type.Field("Turn", &MeshShape::Turn);
    type.ReadWith(&Read);
}

Geometry MeshShape::Build() const {
    Assembly assembly;
    // The outermost shape inherits white and slot 0, so a `Slot` of -1 there ends up in the first
    // section.
    assembly.Add(*this, Matrix4x4::Identity(), engine::Color::White(), 0);
    return assembly.Finish();
}

}  // namespace engine
