#pragma once

#include <optional>

#include "engine/graphics/assets/Geometry.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Material;
class RenderTexture;
class Shader;
struct Image;

/// Where the draws that follow go, and from where they are seen.
struct RenderPass {
    const RenderTexture* target = nullptr;  ///< null: the screen
    Rect viewport;                          ///< pixels from the bottom left
    std::optional<Color> clearColor;
    bool clearDepth = false;
    bool reverseCulling = false;
    Matrix4x4 view;
    Matrix4x4 projection;
    float time = 0;  ///< seconds, for shaders that move
};

struct DrawCall {
    const Geometry* geometry = nullptr;
    Geometry::Section section;
    const Material* material = nullptr;
    const Shader* shader = nullptr;  ///< the material's, or one that stands in for it
    Matrix4x4 toWorld;
    std::optional<Rect> clip;  ///< pixels from the bottom left
};

/// All that the engine asks of a GPU. What it has been given once, it keeps in the giver's `DeviceCache`.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Materials do not change during a pass.
    virtual void BeginPass(const RenderPass& pass) = 0;
    /// A shader that does not compile is logged once and draws nothing.
    virtual void Draw(const DrawCall& call) = 0;
    /// All of a render texture, or of the screen.
    virtual Image ReadPixels(const RenderTexture* source) = 0;
};

}  // namespace engine
