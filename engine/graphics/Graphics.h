#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class Camera;
class GraphicsDevice;
class Renderer;
class Shader;
struct Image;

/// Turns the scene into pixels. Nothing is drawn until someone wants to see it, so a run without a window needs no
/// device unless it reads pixels.
namespace Graphics {

/// For the host: `open` is called when pixels are first needed, and may throw `Error`. Without a device, all is black.
void SetDeviceSource(std::function<std::unique_ptr<GraphicsDevice>()> open);
/// For the host: draws every frame, and not only those that are read.
void SetDrawEveryFrame(bool draw);

/// Renders a camera, enabled or not, into its target texture. `replacement` stands in for the shaders that have `tag`
/// (all of them, when it is empty), and the others are left out.
void Render(const Camera& camera, Ref<Shader> replacement = {}, std::string_view tag = {});
/// For the `Render` calls that follow: a mirrored view turns every triangle over.
void SetReverseCulling(bool reverse);

/// From now on the renderer's object gets `OnBecameVisible`, `OnBecameInvisible` and `OnWillRenderObject`. They take a
/// test in every frame, so only those who ask get them.
void WatchVisibility(Renderer& renderer);

/// The latest frame.
Image ReadScreen();

}  // namespace Graphics
}  // namespace engine
