#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// Writes a part of the screen, or what two cameras see, to the one photo file.
class ScreenshotService : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Screenshot";

    static void Describe(engine::TypeBuilder<ScreenshotService>& type);

    int Width = 1536;  ///< pixels; the screen's from the start on
    int Height = 2048;
    bool CapturePending = false;
    engine::Ref<engine::Camera> RenderCamera;
    engine::Ref<engine::Camera> OverlayCamera;  ///< optional; drawn on top
    engine::Rect CaptureArea;                   ///< screen pixels
    bool CaptureFailed = false;                 ///< whatever the photo file holds is not the latest capture

    static std::string GetPhotoPath();
    static std::string PhotoPath() { return GetPhotoPath(); }

    void Start() override;
    void Update() override;

    /// Of several requests before a capture, the last holds. What lies outside the screen is left out.
    void CaptureRect(const engine::Rect& area);
    void CaptureFullScreen();
    /// Captures the two cameras off screen, at the end of the frame.
    engine::Routine RenderCameras();

private:
    using Grab = std::string (ScreenshotService::*)();

    engine::Routine CaptureScreen();
    /// These answer a PNG file.
    std::string GrabScreen();
    std::string GrabCameras();
    std::string ReadPixels(const engine::Rect& area);
    void WritePhoto(Grab grab);
};

}  // namespace game
