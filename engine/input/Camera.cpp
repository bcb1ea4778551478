/*
 * Finds and orders the cameras, and converts points between world, viewport and screen. World
 * points go through WorldToCameraMatrix and ProjectionMatrix to the viewport, and PixelScale turns
 * that into pixels; the way back solves the projection at the known depth and ends in
 * CameraToWorldPoint. Both ways use the matrices that have been set, if there are any. Awake
 * enters a camera in the roster that GetAll reads, whereas Main searches the scene and remembers
 * its find.
 */
#include "engine/input/Camera.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

struct Cameras {
    Roster<Camera> all;
    Ref<Camera> main;
};

bool IsMain(const Ref<Camera>& camera) {
    if (!camera || !camera->IsEnabled()) return false;
    const GameObject& object = camera->GetGameObject();
    return object.IsActiveInHierarchy() && object.GetTag() == Camera::kMainTag;
}

Vector3 FlipZ(Vector3 v) { return v.WithZ(-v.z); }

Vector3 PixelScale(const Camera& camera) {
    return {static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()), 1};
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Component>();
    type.Field("Orthographic", &Camera::Orthographic);
    type.Field("OrthographicSize", &Camera::OrthographicSize);
    type.State("orthographicSize", &Camera::OrthographicSize);  // spelt like the transform's members
    type.Field("FieldOfView", &Camera::FieldOfView);
    type.Field("NearClipPlane", &Camera::NearClipPlane);
    type.Field("FarClipPlane", &Camera::FarClipPlane);
    type.Field("Depth", &Camera::Depth);
    type.Field("ClearFlags", &Camera::ClearFlags);
    type.Field("BackgroundColor", &Camera::BackgroundColor);
    type.Field("CullingMask", &Camera::CullingMask);
    type.Field("TargetTexture", &Camera::TargetTexture);
    type.Property("Aspect", &Camera::Aspect);
}

Ref<Camera> Camera::Main() {
    Ref<Camera>& main = Slot<Cameras>().main;
    // The remembered camera is checked again at each call, as it may since have been disabled or
    // retagged. While it still qualifies there is no search, even if another camera would now be
    // found first.
    if (IsMain(main)) return main;

    // The scene is searched, not the roster, so that the camera is found before it has woken.
    const std::vector<Ref<Camera>> cameras = Scene::FindObjectsOfType<Camera>();
    const auto found = std::ranges::find_if(cameras, IsMain);
    main = found == cameras.end() ? nullptr : *found;
    return main;
}

void Camera::GetAll(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    Slot<Cameras>().all.ForEach([&cameras](Camera& camera) {
        const auto drawsLater = [&camera](const Ref<Camera>& other) { return other->Depth > camera.Depth; };
        // Inserting before the first camera of greater Depth leaves equal ones in roster order:
        // depths 0, 1, 0 give the first, the third, then the second.
        cameras.insert(std::ranges::find_if(cameras, drawsLater), camera);
    });
}

void Camera::Awake() { Slot<Cameras>().all.Add(*this); }

int Camera::PixelWidth() const { return TargetTexture ? TargetTexture->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return TargetTexture ? TargetTexture->Height() : Screen::Height(); }

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Matrix4x4 Camera::WorldToCameraMatrix() const {
    if (worldToCamera_) return *worldToCamera_;
    // This builds the inverse of the camera's placement without its scale: turn back, and move by
    // the negated position turned likewise. The Scale in front then flips z, so a point 5 units
    // ahead gets z -5.
    const Quaternion turnBack = Quaternion::Inverse(GetTransform().Rotation());
    return Matrix4x4::Scale({1, 1, -1}) *
           Matrix4x4::TRS(turnBack * -GetTransform().Position(), turnBack, Vector3::One());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (projection_) return *projection_;
    if (!Orthographic) return Matrix4x4::Perspective(FieldOfView, Aspect(), NearClipPlane, FarClipPlane);
    const float halfWidth = OrthographicSize * Aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClipPlane, FarClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 clip = ProjectionMatrix().MultiplyPoint(seen);
    // Maps -1..1 to 0..1, so a clip x of 0.5 becomes 0.75. Negating z makes the distance ahead
    // positive.
    return {(clip.x + 1) / 2, (clip.y + 1) / 2, -seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // With the depth known, each of x and y is one linear equation of the projection. Solving these keeps the precision
    // that inverting a projection with a distant far plane would lose.
    const Matrix4x4 projection = ProjectionMatrix();
    const Vector4 onAxis{0, 0, -viewport.z, 1};
    // A viewport x of 0.75 means 0.5 in clip space, and this row says that clip x minus 0.5 times
    // w is zero. In an orthographic view that reaches 10 to each side, forX.x is 0.1 and restX is
    // -0.5, which gives x 5.
    const Vector4 forX = projection.GetRow(0) - projection.GetRow(3) * (2 * viewport.x - 1);
    const Vector4 forY = projection.GetRow(1) - projection.GetRow(3) * (2 * viewport.y - 1);
    const float restX = Vector4::Dot(forX, onAxis);
    const float restY = Vector4::Dot(forY, onAxis);
    const float determinant = forX.x * forY.y - forX.y * forY.x;
    return CameraToWorldPoint(
        {(forX.y * restY - forY.y * restX) / determinant, (forY.x * restX - forX.x * restY) / determinant, onAxis.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return Vector3::Scale(WorldToViewportPoint(world), PixelScale(*this));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 pixels = PixelScale(*this);
    return ViewportToWorldPoint({screen.x / pixels.x, screen.y / pixels.y, screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 start = ScreenToWorldPoint(Vector3::From(screen, NearClipPlane));
    return {start, ScreenToWorldPoint(Vector3::From(screen, FarClipPlane)) - start};
}

Vector3 Camera::CameraToWorldPoint(Vector3 point) const {
    if (worldToCamera_) return worldToCamera_->Inverse().MultiplyPoint3x4(point);
    // A transform faces along +z and camera space along -z, hence the flip. The transform can
    // stand in for the inverse only while no matrix has been set.
    return GetTransform().Position() + GetTransform().TransformDirection(FlipZ(point));
}

}  // namespace engine
