#pragma once

#include <memory>
#include <string>

namespace host {

class GlDevice;

/// A device with a context of its own, which needs no display. Throws `engine::Error` when there is no OpenGL.
std::unique_ptr<GlDevice> OpenOffscreenDevice();

/// Lets the running engine open one when it is first asked for pixels.
void EnableOffscreenDrawing();

/// Writes the running engine's latest frame as a PNG.
void SaveScreenshot(const std::string& path);

}  // namespace host
