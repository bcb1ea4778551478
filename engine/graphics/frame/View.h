#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/scene/content/Project.h"

namespace engine {

class Camera;
class Renderer;

/// What a camera was set to at one moment, kept until its picture is needed.
struct View {
    explicit View(const Camera& source);

    /// Whether the renderer's layer is shown and its bounds may reach into the picture.
    bool Sees(const Renderer& renderer) const;

    Ref<Camera> camera;
    Ref<RenderTexture> target;
    RenderPass pass;
    LayerMask cullingMask;
    Matrix4x4 worldToClip;
    Ref<Shader> replacement;
    std::string replacementTag;
};

}  // namespace engine
