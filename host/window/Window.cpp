/*
 * Runs the desktop window: it opens SDL's video with an OpenGL ES 3 context, feeds events to the
 * engine and shows the finished picture. `Attach` registers a device source, and `device_` stays
 * null until the engine calls it. Each frame then starts with `BeginFrame`, which waits and
 * delivers input, and ends with `Present`. Mouse and finger events pass through `pointer_`, which
 * needs the current window size to place them.
 */
#include "host/window/Window.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "host/gl/GlDevice.h"

namespace host {

using namespace engine;

namespace {

using Action = InputEvent::Action;

constexpr const char* kTitle = "Sightline";

Vector2 PointOf(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

/// The screen's size, or as much of it as the desktop has room for.
Vector2 FirstSize(Vector2 screen) {
    constexpr float kShareOfDesktop = 0.95f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
    const Vector2 room = PointOf(desktop.w, desktop.h);
    const float fit = Mathf::Min(room.x / screen.x, room.y / screen.y);
    // A 1080 by 1920 screen on a 1920 by 1080 desktop fits at 0.5625, and with the margin becomes
    // about 577 by 1026. The margin applies only when shrinking.
    return fit >= 1 ? screen : screen * fit * kShareOfDesktop;
}

// Buttons without a counterpart come back empty, and `Handle` ignores their presses and releases.
std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        // A phone has none, and in the game it puts the player anywhere.
        case SDL_BUTTON_RIGHT: return Application::IsDebugBuild() ? std::optional(MouseButton::Right) : std::nullopt;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return {};
    }
}

KeyCode KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_APPLICATION: return KeyCode::Menu;
        // Below `SDLK_DELETE` SDL's codes are ASCII, and they are cast unchanged, so `KeyCode` has
        // to use the same values. Other keys not named above, such as the function keys, have far
        // larger codes and become `None`.
        default: return key < SDLK_DELETE ? KeyCode{key} : KeyCode::None;
    }
}

}  // namespace

Window::Window(int screenWidth, int screenHeight) {
    // The engine lets the first finger drive the mouse itself, and the program handles its own signals.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Left to itself, SDL falls back on drivers that show nothing. SDL_VIDEODRIVER can still ask for one of those.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        const Vector2 size = FirstSize(PointOf(screenWidth, screenHeight));
        window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Mathf::RoundToInt(size.x),
                                   Mathf::RoundToInt(size.y),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copied before `Close`, whose SDL calls could replace the message. `Close` is called by
        // hand because a constructor that throws never reaches its destructor.
        const std::string reason = SDL_GetError();
        Close();
        throw Error(Format("cannot open a window with OpenGL ES 3 ({}); --headless runs without one", reason));
    }
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

// Copes with a half-opened window, and goes in reverse order of creation: the context belongs to
// the window, and the window to the video subsystem.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(Format("Cannot open {}: {}", url, SDL_GetError()));
}

void Window::Attach() {
    Graphics::SetDrawEveryFrame(true);
    // The engine owns the device; `device_` only observes it. The source captures `this`, so the
    // window must outlive any call to it.
    Graphics::SetDeviceSource([this] {
        auto device = std::make_unique<GlDevice>();
        device_ = device.get();
        return device;
    });
}

double Window::BeginFrame() {
    // Waiting comes before polling, so the frame sees input that arrived during the sleep.
    const double seconds = pacer_.WaitForNextFrame(Device::Get().TargetFrameRate);
    SDL_PumpEvents();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // A size of at least 1 keeps the letterbox from collapsing to nothing, which `ToScreen`
    // divides by.
    pointer_.SetWindowSize(PointOf(std::max(width, 1), std::max(height, 1)));
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return seconds;
}

void Window::Handle(const SDL_Event& event) {
    const auto finger = [&](Action action) {
        const Vector2 size = pointer_.WindowSize();
        // SDL reports fingers as fractions of the window: 0.5 across an 800 wide window is 400.
        pointer_.Finger(action, event.tfinger.fingerId, {event.tfinger.x * size.x, event.tfinger.y * size.y});
    };
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Current().SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Current().SetPaused(false);
            break;
        case SDL_MOUSEMOTION: pointer_.MouseMove(PointOf(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (const std::optional<MouseButton> button = ButtonOf(event.button.button)) {
                // Ctrl matters only at the press; letting go of it during the drag does not end
                // the pinch.
                pointer_.MouseDown(*button, PointOf(event.button.x, event.button.y), SDL_GetModState() & KMOD_CTRL);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (const std::optional<MouseButton> button = ButtonOf(event.button.button)) {
                pointer_.MouseUp(*button, PointOf(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN: finger(Action::Down); break;
        case SDL_FINGERMOTION: finger(Action::Move); break;
        case SDL_FINGERUP: finger(Action::Up); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats from a held key are dropped, so one press gives a single `KeyDown`.
            if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None && !event.key.repeat) {
                Input::Post(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
            }
            break;
        default: break;
    }
}

void Window::Present() {
    FollowDeviceSettings();
    if (!device_) return;
    int width = 0;
    int height = 0;
    // Measured in pixels, whereas pointer positions use the window's own units; the two differ on
    // high-density displays.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    device_->ShowScreen(Letterbox(PointOf(width, height)));
    SDL_GL_SwapWindow(window_);
}

void Window::FollowDeviceSettings() {
    const Device& device = Device::Get();
    // `exchange` stores the new setting and returns the old one, so the window mode is touched
    // only on a change. The cursor and screen saver settings are applied again on each call.
    if (std::exchange(fullScreen_, device.FullScreen) != device.FullScreen) {
        SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    SDL_ShowCursor(device.CursorShown ? SDL_ENABLE : SDL_DISABLE);
    device.SleepTimeout == Device::kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace host
