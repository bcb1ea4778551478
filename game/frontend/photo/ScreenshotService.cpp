/*
 * Turns the screen, or the view of two cameras, into a PNG in one fixed file. CaptureRect only
 * notes the area and raises CapturePending; the next Update starts a routine that waits for the
 * end of the frame and then hands a grabbing method to WritePhoto. RenderCameras ends in the same
 * step without needing the flag. WritePhoto records the outcome in CaptureFailed, which callers
 * check before they use the file.
 */
#include "game/frontend/photo/ScreenshotService.h"

#include "engine/Scripting.h"
#include "engine/core/storage/Files.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/input/Camera.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kPhotoFileName = "/Photo.png";

Rect AreaOf(int width, int height) { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }

void RenderInto(Ref<RenderTexture> target, Camera& camera) {
    camera.TargetTexture = target;
    Graphics::Render(camera);
    camera.TargetTexture = nullptr;
}

}  // namespace

void ScreenshotService::Describe(TypeBuilder<ScreenshotService>& type) {
    type.Base<Behaviour>();
    type.Field("Width", &ScreenshotService::Width);
    type.Field("Height", &ScreenshotService::Height);
    type.State("CapturePending", &ScreenshotService::CapturePending);
    type.Field("RenderCamera", &ScreenshotService::RenderCamera);
    type.Field("OverlayCamera", &ScreenshotService::OverlayCamera);
    type.State("CaptureArea", &ScreenshotService::CaptureArea);
    type.State("CaptureFailed", &ScreenshotService::CaptureFailed);
    type.Property("PhotoPath", [](ScreenshotService&) { return PhotoPath(); });
    type.Method("CaptureFullScreen", &ScreenshotService::CaptureFullScreen);
    type.Method("RenderCameras", &ScreenshotService::RenderCameras);
}

std::string ScreenshotService::GetPhotoPath() { return Application::DataFolder() + kPhotoFileName; }

void ScreenshotService::Start() {
    // In the macOS editor the configured size stays, such as the default 1536 by 2048.
    if (Application::Platform() != RuntimePlatform::OSXEditor) {
        Width = Screen::Width();
        Height = Screen::Height();
    }
    CaptureArea = AreaOf(Width, Height);
}

void ScreenshotService::Update() {
    // The flag falls at the end of this same frame, before the next Update, so one request starts
    // one routine.
    if (CapturePending) StartCoroutine(CaptureScreen());
}

void ScreenshotService::CaptureRect(const Rect& area) {
    CaptureArea = area;
    CapturePending = true;
}

void ScreenshotService::CaptureFullScreen() { CaptureRect(AreaOf(Width, Height)); }

Routine ScreenshotService::CaptureScreen() {
    co_yield WaitForEndOfFrame;
    WritePhoto(&ScreenshotService::GrabScreen);
}

Routine ScreenshotService::RenderCameras() {
    co_yield WaitForEndOfFrame;
    WritePhoto(&ScreenshotService::GrabCameras);
    if (!CaptureFailed) Log::Info(Format("Rendered the photo {}", GetPhotoPath()), this);
}

void ScreenshotService::WritePhoto(Grab grab) {
    // Lowered before the attempt, so a failure is not retried on every frame. The grab runs inside
    // the try and before the write, so its errors are caught too and leave the earlier file
    // untouched.
    CapturePending = false;
    try {
        Files::Write(GetPhotoPath(), (this->*grab)());
        CaptureFailed = false;
    } catch (const Error& error) {
        Log::Error(Format("Cannot write the photo: {}", error.what()), this);
        CaptureFailed = true;
    }
}

std::string ScreenshotService::GrabScreen() {
    const Rect screen = AreaOf(Screen::Width(), Screen::Height());
    // An area reaching from x -100 to 300 is cut to 0 to 300. CaptureArea is read only now, so a
    // later request in the same frame still counts.
    return ReadPixels(Rect::MinMaxRect(Mathf::Max(CaptureArea.XMin(), 0.0f), Mathf::Max(CaptureArea.YMin(), 0.0f),
                                       Mathf::Min(CaptureArea.XMax(), screen.width),
                                       Mathf::Min(CaptureArea.YMax(), screen.height)));
}

std::string ScreenshotService::GrabCameras() {
    const Ref<RenderTexture> target = RenderTexture::Create(this, Width, Height);
    Scene::Destroy(target);  // it lasts until the end of the frame
    RenderInto(target, *RenderCamera);
    if (OverlayCamera) RenderInto(target, *OverlayCamera);

    // Pixels are read from the active target, so it is set just for the read and then cleared,
    // which lets GrabScreen read the screen again.
    RenderTexture::SetActive(target);
    std::string png = ReadPixels(AreaOf(Width, Height));
    RenderTexture::SetActive(nullptr);
    return png;
}

std::string ScreenshotService::ReadPixels(const Rect& area) {
    const Ref<Texture> texture =
        Texture::Create(this, Mathf::ToInt(area.width), Mathf::ToInt(area.height), TextureFormat::RGB24);
    // Queued at once, like the render target, so it is released even if reading or encoding
    // throws.
    Scene::Destroy(texture);
    texture->ReadPixels(area);
    return texture->EncodeToPng();
}

}  // namespace game
