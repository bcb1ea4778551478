#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/content/Project.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// A view of the scene along its transform's z axis; scale has no effect on it.
///
/// A screen point is in pixels from the bottom left, a viewport point runs from 0 to 1, and the z of both is the
/// distance in front of the camera in world units.
class Camera final : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera on an active object tagged kMainTag; null when there is none.
    static Ref<Camera> Main();
    /// Fills `cameras` with those that are active and enabled, in drawing order: by Depth, then hierarchy order.
    static void GetAll(std::vector<Ref<Camera>>& cameras);

    bool Orthographic = true;
    float OrthographicSize = 5;  ///< half the view's height, in world units
    float FieldOfView = 60;      ///< vertical, in degrees; used when not orthographic
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    float Depth = 0;  ///< lower ones draw first
    CameraClearFlags ClearFlags = CameraClearFlags::SolidColor;
    Color BackgroundColor;
    LayerMask CullingMask;             ///< the layers that it draws
    Ref<RenderTexture> TargetTexture;  ///< drawn to in place of the screen

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    /// The camera's own space looks down -z.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    /// A matrix that has been set no longer follows the transform and the fields.
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { worldToCamera_ = matrix; }
    void SetProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// It starts on the near clip plane.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(screen.XY()); }

    void Awake() override;

private:
    Vector3 CameraToWorldPoint(Vector3 point) const;

    std::optional<Matrix4x4> worldToCamera_;
    std::optional<Matrix4x4> projection_;
};

}  // namespace engine
