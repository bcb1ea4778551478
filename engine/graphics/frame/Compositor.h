#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Slot.h"
#include "engine/graphics/frame/ScenePainter.h"

namespace engine {

/// Puts a frame together: render textures, cameras by depth, gizmos, the overlay. It only notes what is to be drawn
/// until somebody needs the pixels, so the game runs the same with a device and without.
class Compositor {
public:
    static Compositor& Get() { return Slot<Compositor>(); }

    /// After `LateUpdate`: notes what the cameras see, and gathers the gizmos.
    void RunCameras();
    /// After the GUI.
    void FinishFrame();

    void Add(Renderer& renderer) { scene_.Add(renderer); }
    void WatchVisibility(Renderer& renderer);
    bool WasInView(const Renderer& renderer) const;
    /// The view is drawn into its texture before anything is next drawn or read.
    void Queue(View view);
    Image ReadPixels(const RenderTexture* source);

    std::function<std::unique_ptr<GraphicsDevice>()> openDevice;
    bool drawEveryFrame = false;
    bool reverseCulling = false;

private:
    struct Watched {
        Ref<Renderer> renderer;
        bool wasVisible = false;
    };

    void ReportVisibility();
    GraphicsDevice* GetDevice();
    void DrawQueued(GraphicsDevice& device);
    void DrawScreen(GraphicsDevice& device);

    std::unique_ptr<GraphicsDevice> device_;
    ScenePainter scene_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<View> lastViews_;
    std::vector<View> queued_;
    std::vector<Watched> watched_;
    int drawnFrame_ = -1;
};

}  // namespace engine
