#pragma once

#include <memory>

#include "engine/graphics/GraphicsDevice.h"

namespace host {

class GlProgram;
class GlTarget;
class GlTexture;

/// Draws with OpenGL ES 3, in the context that is current for all its life. The screen is a picture of its own, so its
/// size does not depend on any window.
class GlDevice : public engine::GraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    void BeginPass(const engine::RenderPass& pass) override;
    void Draw(const engine::DrawCall& call) override;
    engine::Image ReadPixels(const engine::RenderTexture* source) override;

    /// Copies the screen into that area of the window, with black around it.
    void ShowScreen(const engine::Rect& area);
    /// How many times a geometry or a picture has been sent to the GPU.
    int UploadCount() const { return uploadCount_; }

private:
    /// What the last draw left set, so that the next need not set it again.
    struct Bound {
        const engine::Shader* shader = nullptr;
        const engine::Material* material = nullptr;
        const engine::Texture* texture = nullptr;
        const GlProgram* program = nullptr;
        const engine::Geometry* geometry = nullptr;
        std::optional<bool> mirrored;
        std::optional<engine::Rect> clip;
    };

    GlTarget& TargetOf(const engine::RenderTexture* texture);
    void UseMaterial(const engine::DrawCall& call);
    void UseProgram(const GlProgram& program, const engine::Shader& shader);
    void BindTexture(const engine::Texture* texture);
    void BindGeometry(const engine::Geometry& geometry);
    void SetClip(const std::optional<engine::Rect>& clip);

    std::shared_ptr<void> life_;
    std::unique_ptr<GlTarget> screen_;
    std::unique_ptr<GlTexture> white_;
    engine::RenderPass pass_;
    Bound bound_;
    int mostSamples_ = 0;
    int uploadCount_ = 0;
};

}  // namespace host
