#pragma once

#include <memory>
#include <string>

#include "host/window/FramePacer.h"
#include "host/window/PointerMapper.h"

struct SDL_Window;
union SDL_Event;

namespace host {

class GlDevice;

/// The desktop window: shows the running engine's screen, and hands it the mouse, fingers, keys and focus. It must
/// outlive the engine.
class Window {
public:
    /// Throws `engine::Error` when there is no display or no OpenGL.
    Window(int screenWidth, int screenHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static void OpenUrl(const std::string& url);

    /// Makes the running engine draw every frame for this window.
    void Attach();
    /// Waits until the next frame is due and delivers what has happened; answers the seconds since the last frame.
    double BeginFrame();
    /// Shows the frame that the engine has just drawn.
    void Present();

private:
    void Close();
    void Handle(const SDL_Event& event);
    void FollowDeviceSettings();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlDevice* device_ = nullptr;  ///< the engine's
    PointerMapper pointer_;
    FramePacer pacer_;
    bool fullScreen_ = false;
};

}  // namespace host
