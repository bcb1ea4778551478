/*
 * Turns the gizmo calls of components into one flat geometry in screen pixels. `Collect` calls the
 * components, and the `Gizmos` functions store what they ask for in the shared layer; lines, cubes
 * and spheres take along the colour and matrix set at that moment. `Flatten` then projects the
 * stored items through the main camera and builds `geometry_` from quads. Items pile up until
 * `Clear`, so without it the shapes of one frame would be drawn again in the next.
 */
#include "engine/graphics/frame/GizmoLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/shapes/Faces.h"
#include "engine/graphics/shapes/MeshShape.h"
#include "engine/input/Camera.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kCircleSides = 20;
constexpr float kLineWidth = 1.5f;  ///< pixels
constexpr float kIconRadius = 8;    ///< pixels

using Shape = GizmoLayer::Shape;

// With 20 sides each step is 18 degrees. A corner equal to `sides` lands on corner 0 again, which
// closes the circle.
Vector2 OnCircle(int corner, int sides) {
    const float angle = 2 * Mathf::kPi * static_cast<float>(corner) / static_cast<float>(sides);
    return {Mathf::Cos(angle), Mathf::Sin(angle)};
}

}  // namespace

void GizmoLayer::Collect() {
    SceneGraph::Get().PhaseRoster(Callback::OnDrawGizmos).ForEach([this](Component& component) {
        // Both are set back for each component, so that what one leaves behind does not colour or
        // move the gizmos of the next.
        color = Color::White();
        matrix = Matrix4x4::Identity();
        RunGuarded(component, "OnDrawGizmos", [&] { component.OnDrawGizmos(); });
    });
}

void GizmoLayer::Clear() {
    items.clear();
    color = Color::White();
    matrix = Matrix4x4::Identity();
}

const Geometry& GizmoLayer::Flatten() {
    // The result is rebuilt in place on each call, so a reference from an earlier call shows the
    // new content. It stays empty without items or without a main camera.
    geometry_.Clear();
    if (items.empty()) return geometry_;
    if (const Ref<Camera> camera = Camera::Main()) {
        for (const Item& item : items) AddItem(item, *camera);
    }
    return geometry_;
}

void GizmoLayer::AddItem(const Item& item, const Camera& camera) {
    const auto project = [&](const Vector3& point) {
        return camera.WorldToScreenPoint(item.matrix.MultiplyPoint3x4(point)).XY();
    };
    // Takes an offset from the middle in units of `to`, which holds the radius on each axis for
    // spheres and the size for cubes.
    const auto around = [&](const Vector3& offset) { return project(item.from + Vector3::Scale(offset, item.to)); };

    switch (item.shape) {
        case Shape::Line: AddLine(project(item.from), project(item.to), item.color); break;
        // Four sides make a diamond, whose size in pixels is the same at any distance.
        case Shape::Icon: AddDisc(project(item.from), kIconRadius, 4, item.color); break;
        case Shape::Sphere: {
            // The radius on the screen is measured between the projected middle and a projected
            // point one radius away along the camera's up direction.
            const float radius = Vector2::Distance(around({}), around(camera.GetTransform().Up()));
            AddDisc(around({}), radius, kCircleSides, item.color);
            break;
        }
        case Shape::WireSphere:
            // Three circles, one in each plane of two axes, give 60 lines.
            for (int i = 0; i < kCircleSides; ++i) {
                const Vector2 a = OnCircle(i, kCircleSides);
                const Vector2 b = OnCircle(i + 1, kCircleSides);
                AddLine(around({a.x, a.y, 0}), around({b.x, b.y, 0}), item.color);
                AddLine(around({a.x, 0, a.y}), around({b.x, 0, b.y}), item.color);
                AddLine(around({0, a.x, a.y}), around({0, b.x, b.y}), item.color);
            }
            break;
        case Shape::Cube:
        case Shape::WireCube:
            for (const Face& face : FacesOf(MeshShape())) {
                Vector3 corners[4];
                for (std::size_t i = 0; i < 4; ++i) corners[i] = Vector3::From(around(face[i]));
                if (item.shape == Shape::WireCube) {
                    for (int i = 0; i < 4; ++i) AddLine(corners[i].XY(), corners[(i + 1) % 4].XY(), item.color);
                } else if (Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).z < 0) {
                    geometry_.AddQuad(corners, kWholeTexture, item.color);
                }
            }
            break;
    }
}

void GizmoLayer::AddLine(Vector2 from, Vector2 to, Color lineColor) {
    // Half the width goes to either side: a line from (0, 0) to (10, 0) becomes a quad from y
    // -0.75 to y 0.75.
    const Vector2 along = (to - from).Normalized() * (kLineWidth / 2);
    const Vector3 side{-along.y, along.x, 0};
    const Vector3 a = Vector3::From(from);
    const Vector3 b = Vector3::From(to);
    geometry_.AddQuad({a - side, a + side, b + side, b - side}, kWholeTexture, lineColor);
}

void GizmoLayer::AddDisc(Vector2 middle, float radius, int sides, Color discColor) {
    const auto rim = [&](int corner) { return Vector3::From(middle + OnCircle(corner, sides) * radius); };
    // Each quad covers two slices of the disc, so `sides` has to be even; with an odd number the
    // last quad would overlap the first.
    for (int i = 0; i < sides; i += 2) {
        geometry_.AddQuad({Vector3::From(middle), rim(i + 2), rim(i + 1), rim(i)}, kWholeTexture, discColor);
    }
}

namespace Gizmos {

void SetColor(Color color) { Slot<GizmoLayer>().color = color; }
Color GetColor() { return Slot<GizmoLayer>().color; }
void SetMatrix(const Matrix4x4& matrix) { Slot<GizmoLayer>().matrix = matrix; }

void DrawLine(const Vector3& from, const Vector3& to) { Slot<GizmoLayer>().Add(Shape::Line, from, to); }
void DrawCube(const Vector3& center, const Vector3& size) { Slot<GizmoLayer>().Add(Shape::Cube, center, size); }
void DrawWireCube(const Vector3& center, const Vector3& size) { Slot<GizmoLayer>().Add(Shape::WireCube, center, size); }

void DrawSphere(const Vector3& center, float radius) {
    Slot<GizmoLayer>().Add(Shape::Sphere, center, Vector3::One() * radius);
}

void DrawWireSphere(const Vector3& center, float radius) {
    Slot<GizmoLayer>().Add(Shape::WireSphere, center, Vector3::One() * radius);
}

void DrawIcon(const Vector3& center, std::string_view name) {
    constexpr Color kColors[] = {Color::Red(), Color::Green(), Color::Yellow(), Color::Cyan(), Color::Magenta()};
    std::size_t sum = 0;
    // Equal names get equal colours: "a" is 97, and 97 % 5 = 2 picks yellow. The cast keeps bytes
    // above 127 from counting as negative where `char` is signed.
    for (const char letter : name) sum += static_cast<unsigned char>(letter);
    // An icon takes neither the current colour nor the current matrix, so `center` counts in world
    // space.
    Slot<GizmoLayer>().items.push_back({Shape::Icon, center, {}, kColors[sum % std::size(kColors)], {}});
}

}  // namespace Gizmos
}  // namespace engine
