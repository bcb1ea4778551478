/*
 * Renders the scene mirrored in a plane into a texture and hands that texture to a list of
 * materials. `Update` picks the nearest candidate in view, and `RenderReflectionFor` creates the
 * mirrored camera on first use and skips a camera already in `RenderedCameras`. The mirrored
 * camera takes the viewing camera's matrices, reflected in the plane and clipped at it. `Start`
 * saves the materials' own textures, and `OnDisable` puts them back.
 */
#include "game/presentation/effects/PlanarReflection.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/graphics/frame/View.h"
#include "engine/graphics/renderers/Renderer.h"
#include "engine/input/Camera.h"

namespace game {

using namespace engine;

void PlanarReflection::Describe(TypeBuilder<PlanarReflection>& type) {
    type.Base<Behaviour>();
    type.Field("Candidates", &PlanarReflection::Candidates);
    type.Field("ReflectLayers", &PlanarReflection::ReflectLayers);
    type.Field("Materials", &PlanarReflection::Materials);
    type.Field("ReplacementShader", &PlanarReflection::ReplacementShader);
    type.Field("HighQuality", &PlanarReflection::HighQuality);
    type.Field("ClearColor", &PlanarReflection::ClearColor);
    type.Field("TextureProperty", &PlanarReflection::TextureProperty);
    type.Field("ClipPlaneOffset", &PlanarReflection::ClipPlaneOffset);
    type.State("CurrentPlane", &PlanarReflection::CurrentPlane);
    type.State("LastCameraPosition", &PlanarReflection::LastCameraPosition);
    type.State("ReflectionCamera", &PlanarReflection::ReflectionCamera);
    type.State("RenderedCameras", &PlanarReflection::RenderedCameras);
    type.State("SavedTextures", &PlanarReflection::SavedTextures);
    type.Method("UseHighQuality", &PlanarReflection::UseHighQuality);
}

void PlanarReflection::Start() {
    // `SavedTextures` runs parallel to `Materials`, and `OnDisable` pairs them by index. Changing
    // the order of `Materials` or `TextureProperty` later would restore textures to the wrong
    // place.
    SavedTextures.clear();
    for (const Ref<Material>& material : Materials) SavedTextures.push_back(material->GetTexture(TextureProperty));
    if (!Device::Get().SupportsRenderTextures) SetEnabled(false);
}

void PlanarReflection::OnDisable() {
    // Counts the saved textures rather than the materials, so nothing is touched if `Start` has
    // not run.
    for (int i = 0; i < Count(SavedTextures); ++i) At(Materials, i)->SetTexture(TextureProperty, At(SavedTextures, i));
}

void PlanarReflection::Update() {
    Camera& camera = *Camera::Main();
    const Vector3 eye = camera.GetTransform().Position();
    // What was drawn last frame, or what the camera is about to draw: in the first frame nothing has been drawn yet.
    const View mainView(camera);
    Ref<Transform> nearest;
    float nearestDistance = Mathf::kInfinity;
    for (const Ref<Transform>& candidate : Candidates) {
        const Renderer& renderer = *candidate->GetComponent<Renderer>();
        if (!renderer.IsVisible() && !(renderer.IsActiveAndEnabled() && mainView.Sees(renderer))) continue;
        // Squared distances sort the same way as distances and need no root. They are measured to
        // the candidate's origin, and on a tie the earlier candidate stays.
        const float distance = (candidate->Position() - eye).SqrMagnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = candidate;
        }
    }
    // With no surface in view, nothing is rendered and the materials keep the texture they have.
    if (!nearest) return;
    SetTargetAndRender(nearest, camera);
    // Forgets the camera just rendered. Otherwise the check in `RenderReflectionFor` would turn it
    // away in the next frame and the reflection would freeze.
    RenderedCameras.clear();
}

void PlanarReflection::SetTargetAndRender(Ref<Transform> surface, Camera& camera) {
    if (!surface) return;
    CurrentPlane = surface;
    RenderReflectionFor(camera);
}

void PlanarReflection::RenderReflectionFor(Camera& camera) {
    if (std::ranges::any_of(RenderedCameras, [&](Ref<Camera> rendered) { return rendered == &camera; })) return;
    if (!ReflectionCamera) ReflectionCamera = CreateReflectionCamera(camera);
    // Each time, because being disabled takes the texture away again.
    for (const Ref<Material>& material : Materials) {
        material->SetTexture(TextureProperty, ReflectionCamera->TargetTexture);
    }
    RenderReflection(camera, ReflectionCamera);
    RenderedCameras.push_back(camera);
}

Camera& PlanarReflection::CreateReflectionCamera(const Camera& camera) {
    const std::string name = Format("{}{}{}", GetName(), kTag, camera.GetName());
    Log::Info(Format("Creating the reflection camera {}", name));
    // An object that already bears this name is reused, and its camera and texture are created if
    // they are missing.
    Ref<GameObject> object = Scene::Find(name);
    if (!object) object = Scene::Create(name);
    Ref<Camera> mirror = object->GetComponent<Camera>();
    if (!mirror) mirror = object->AddComponent<Camera>();

    mirror->ClearFlags = CameraClearFlags::SolidColor;
    SetupCamera(*mirror);
    // Quality and pixel size are read here alone, so a later change of the screen size does not
    // resize the texture.
    if (!mirror->TargetTexture) mirror->TargetTexture = CreateTexture(camera);
    return *mirror;
}

void PlanarReflection::SetupCamera(Camera& mirror) const {
    mirror.BackgroundColor = Color::Black();
    // Keeps the engine from drawing this camera by itself; `RenderReflection` draws it explicitly.
    mirror.SetEnabled(false);
    mirror.CullingMask = ReflectLayers;
}

Ref<RenderTexture> PlanarReflection::CreateTexture(const Camera& camera) {
    constexpr int kDepthBits = 24;
    constexpr float kUsualScale = 0.5f;
    constexpr float kHighQualityScale = 0.75f;
    const auto scaled = [this](int pixels) {
        // A 1920 by 1080 view gets 960 by 540, or 1440 by 810 in high quality. Fractions are
        // dropped.
        return Mathf::FloorToInt((HighQuality ? kHighQualityScale : kUsualScale) * static_cast<float>(pixels));
    };
    // RGB565 takes 16 bits a pixel and has no alpha channel.
    const RenderTextureFormat format = RenderTexture::Supports(RenderTextureFormat::RGB565)
                                           ? RenderTextureFormat::RGB565
                                           : RenderTextureFormat::Default;
    const Ref<RenderTexture> texture =
        RenderTexture::Create(this, scaled(camera.PixelWidth()), scaled(camera.PixelHeight()), kDepthBits, format);
    texture->SetHideFlags(HideFlags::DontSave);
    return texture;
}

void PlanarReflection::ResetCamera(Camera& mirror) {
    mirror.BackgroundColor = Color::Black();
    mirror.ClearFlags = CameraClearFlags::SolidColor;
}

void PlanarReflection::RenderReflection(const Camera& camera, Ref<Camera> mirror) {
    if (!mirror) return;
    ResetCamera(*mirror);
    // Has to follow `ResetCamera`, which sets the background to black.
    mirror->BackgroundColor = ClearColor;

    const Vector3 point = CurrentPlane->Position();
    const Vector3 normal = CurrentPlane->Up();
    // The offset lifts the mirror plane along the normal: a level surface at height 2 with offset
    // 0.07 mirrors at 2.07.
    const Matrix4x4 reflection =
        CalculateReflectionMatrix(Vector4::From(normal, -Vector3::Dot(normal, point) - ClipPlaneOffset));
    // The product applies from the right: the world is reflected first and then seen by the
    // viewing camera. It must be set before the next statement, where `CameraSpacePlane` reads it
    // back from the mirror.
    mirror->SetWorldToCameraMatrix(camera.WorldToCameraMatrix() * reflection);
    mirror->SetProjectionMatrix(
        CalculateObliqueMatrix(camera.ProjectionMatrix(), CameraSpacePlane(*mirror, point, normal, 1)));

    LastCameraPosition = camera.GetTransform().Position();
    const Vector3 angles = camera.GetTransform().EulerAngles();
    mirror->GetTransform().SetPosition(reflection.MultiplyPoint(LastCameraPosition));
    // Turning the pitch over suits a level surface: a camera looking 30 degrees down becomes one
    // looking 30 degrees up.
    mirror->GetTransform().SetEulerAngles(angles.WithX(-angles.x));

    // A reflection reverses the winding of triangles, so normal culling would drop the front
    // faces. The switch is global and has to be set back for whatever is drawn next.
    Graphics::SetReverseCulling(true);
    Graphics::Render(*mirror, ReplacementShader, kTag);
    Graphics::SetReverseCulling(false);
}

Matrix4x4 PlanarReflection::CalculateReflectionMatrix(Vector4 plane) {
    Matrix4x4 matrix;
    // Subtracts twice the signed distance along the normal, which must have unit length, and
    // relies on a new matrix being the identity. For the plane (0, 1, 0, -2), row 1 becomes (0,
    // -1, 0, 4), so height 5 maps to -1.
    for (int row = 0; row < 3; ++row) matrix.SetRow(row, matrix.GetRow(row) - plane * (2 * plane[row]));
    return matrix;
}

Vector4 PlanarReflection::CameraSpacePlane(const Camera& camera, Vector3 point, Vector3 normal, float sideSign) const {
    const Matrix4x4 toCamera = camera.WorldToCameraMatrix();
    // Uses the same offset as the reflection, so the clipping plane and the mirror plane coincide.
    // What lies behind the surface is then cut away instead of showing up in the reflection.
    const Vector3 seenPoint = toCamera.MultiplyPoint(point + normal * ClipPlaneOffset);
    const Vector3 seenNormal = toCamera.MultiplyVector(normal).Normalized() * sideSign;
    return Vector4::From(seenNormal, -Vector3::Dot(seenPoint, seenNormal));
}

Matrix4x4 PlanarReflection::CalculateObliqueMatrix(Matrix4x4 projection, Vector4 clipPlane) {
    // The camera-space corner of the view volume on the far side, towards which the clip plane
    // faces.
    const Vector4 farCorner = projection.Inverse() * Vector4{Sign(clipPlane.x), Sign(clipPlane.y), 1, 1};
    // Clip space has its near plane at z = -w, so rows 2 and 3 must add up to a multiple of
    // `clipPlane`. The factor makes z equal w at `farCorner`, which keeps that corner on the far
    // plane. A clip plane through the corner would divide by zero.
    projection.SetRow(2, clipPlane * (2 / Vector4::Dot(clipPlane, farCorner)) - projection.GetRow(3));
    return projection;
}

}  // namespace game
