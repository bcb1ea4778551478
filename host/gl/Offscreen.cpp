#include "host/gl/Offscreen.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string_view>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/storage/Files.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/assets/Texture.h"
#include "host/gl/GlDevice.h"

namespace host {
namespace {

int liveContexts = 0;
EGLDisplay openedDisplay = EGL_NO_DISPLAY;

/// The driver runs some thirty worker threads for as long as its display is open. They are stopped
/// before the process ends, so that nothing else runs while the leak check walks its memory. The
/// driver itself stays loaded: unloaded, what it keeps for the process's life would look leaked.
void CloseDisplayAtExit() {
    if (liveContexts != 0 || openedDisplay == EGL_NO_DISPLAY) return;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
    eglTerminate(openedDisplay);
    eglReleaseThread();
    openedDisplay = EGL_NO_DISPLAY;
}

/// An OpenGL ES 3 context without any surface, current while it lives.
class SurfacelessContext {
public:
    SurfacelessContext()
        : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            if (openedDisplay == EGL_NO_DISPLAY && std::atexit(&CloseDisplayAtExit) == 0) openedDisplay = display_;
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
        }
        if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
            throw engine::Error("cannot draw: OpenGL ES 3 is not available (Mesa's software driver will do)");
        }
        ++liveContexts;
    }

    // The display stays open for the next context: closing it would unload the driver.
    ~SurfacelessContext() {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        --liveContexts;
    }

    SurfacelessContext(const SurfacelessContext&) = delete;
    SurfacelessContext& operator=(const SurfacelessContext&) = delete;

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

/// The context is the first base, so it comes before the device and goes after it.
class OffscreenDevice final : private SurfacelessContext, public GlDevice {};

}  // namespace

std::unique_ptr<GlDevice> OpenOffscreenDevice() { return std::make_unique<OffscreenDevice>(); }

void EnableOffscreenDrawing() { engine::Graphics::SetDeviceSource(&OpenOffscreenDevice); }

void SaveScreenshot(const std::string& path) {
    engine::Files::Write(path, engine::Graphics::ReadScreen().EncodeToPng());
}

}  // namespace host
