/*
 * Gathers what cameras see, paints it when pixels are needed, and reads pixels back. `RunCameras`
 * records a view of each camera; views into render textures wait in a queue until one is read or
 * the screen is drawn, while the screen's own cameras are painted from fresh views in
 * `DrawScreen`. The recorded views also answer `WasInView` until the next run. The `Graphics`
 * functions at the end pass their calls on to the one `Compositor`.
 */
#include "engine/graphics/frame/Compositor.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/assets/Shader.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/graphics/frame/GizmoLayer.h"
#include "engine/graphics/frame/OverlayLayer.h"
#include "engine/graphics/renderers/Renderer.h"
#include "engine/input/Camera.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

void Compositor::RunCameras() {
    lastViews_.clear();
    Camera::GetAll(cameras_);
    // By index: a callback that reads pixels gathers the list anew.
    for (std::size_t i = 0; i < cameras_.size(); ++i) {
        const Camera* camera = cameras_[i].Get();
        // A callback of an earlier camera may have destroyed this one.
        if (!camera) continue;
        GameObject& object = camera->GetGameObject();
        object.Notify("OnPreCull", &Component::OnPreCull);
        object.Notify("OnPreRender", &Component::OnPreRender);
        // Built after the two callbacks, so that their changes to the camera still count. `Queue`
        // gets a copy, and `lastViews_` keeps the view even when it has no target.
        Queue(lastViews_.emplace_back(*camera));
        object.Notify("OnPostRender", &Component::OnPostRender);
    }
    // Comes after the loop, when `lastViews_` holds the views of all cameras.
    ReportVisibility();

    Slot<OverlayLayer>().Clear();
    Slot<GizmoLayer>().Clear();
    if (Application::IsDebugBuild()) Slot<GizmoLayer>().Collect();
}

void Compositor::WatchVisibility(Renderer& renderer) {
    // Listed once, or a renderer that asks twice would have its callbacks called twice.
    if (std::ranges::find(watched_, Ref<Renderer>(renderer), &Watched::renderer) == watched_.end())
        watched_.push_back({renderer});
}

void Compositor::ReportVisibility() {
    std::erase_if(watched_, [](const Watched& each) { return !each.renderer; });
    // Callbacks may call `WatchVisibility`, which can move the whole list in memory. Hence an
    // index, no reference kept across a callback, and a fixed count that leaves newcomers to the
    // next report.
    for (std::size_t i = 0, count = watched_.size(); i < count; ++i) {
        if (!watched_[i].renderer) continue;
        GameObject& object = watched_[i].renderer->GetGameObject();
        const bool visible = watched_[i].renderer->IsVisible();
        // Stores the new state before any callback runs. From hidden to visible, an object gets
        // `OnBecameVisible` and then `OnWillRenderObject`; while it stays visible, only the
        // latter.
        const bool wasVisible = std::exchange(watched_[i].wasVisible, visible);
        if (visible && !wasVisible) object.Notify("OnBecameVisible", &Component::OnBecameVisible);
        if (!visible && wasVisible) object.Notify("OnBecameInvisible", &Component::OnBecameInvisible);
        if (visible) object.Notify("OnWillRenderObject", &Component::OnWillRenderObject);
    }
}

void Compositor::FinishFrame() {
    // The flag is tested first, so a run that does not draw every frame opens no device here.
    if (!drawEveryFrame || !GetDevice()) return;
    DrawScreen(*device_);
    // Lets `ReadPixels` use the finished screen for the rest of this frame. A read does not set
    // it, so screen reads before this point paint anew each time.
    drawnFrame_ = Time::FrameCount();
}

bool Compositor::WasInView(const Renderer& renderer) const {
    return std::ranges::any_of(lastViews_, [&](const View& view) { return view.Sees(renderer); });
}

void Compositor::Queue(View view) {
    // Views of the screen are not queued, since `DrawScreen` makes its own.
    if (!view.target) return;
    // What this view would cover need never be drawn, which also bounds the queue of a run that reads no pixels.
    std::erase_if(queued_, [&](const View& earlier) {
        // Say A clears a texture and B then draws over it without clearing: both stay queued. In
        // the next frame A's view removes both before B's is added again, so the queue stays at
        // two.
        const bool covered = view.pass.clearColor || earlier.camera == view.camera || !earlier.camera;
        return !earlier.target || (earlier.target == view.target && covered);
    });
    queued_.push_back(std::move(view));
}

Image Compositor::ReadPixels(const RenderTexture* source) {
    GraphicsDevice* device = GetDevice();
    if (!device) {
        // Without a device the caller still gets a picture of the expected size, all black.
        return source ? Image(source->Width(), source->Height(), Color::Black())
                      : Image(Screen::Width(), Screen::Height(), Color::Black());
    }
    if (source) {
        DrawQueued(*device);
    } else if (drawnFrame_ != Time::FrameCount()) {
        DrawScreen(*device);
    }
    return device->ReadPixels(source);
}

GraphicsDevice* Compositor::GetDevice() {
    // Opened at the first need and then kept. While the source returns null, it is asked again at
    // each call.
    if (!device_ && openDevice) device_ = openDevice();
    return device_.get();
}

void Compositor::DrawQueued(GraphicsDevice& device) {
    for (const View& view : queued_) {
        // The target may have gone since the view was queued.
        if (view.target) scene_.Paint(device, view);
    }
    queued_.clear();
}

void Compositor::DrawScreen(GraphicsDevice& device) {
    // Render textures come first, as the screen's cameras may show them.
    DrawQueued(device);
    Camera::GetAll(cameras_);
    // Cameras with a target texture draw there and not on the screen.
    std::erase_if(cameras_, [](const Ref<Camera>& camera) { return static_cast<bool>(camera->TargetTexture); });

    RenderPass flat;
    flat.viewport = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    flat.projection = Matrix4x4::Ortho(0, flat.viewport.width, 0, flat.viewport.height, -1, 1);
    flat.clearDepth = true;
    // If the first camera does not clear the colour, or there is none, old pixels would show
    // through, so a black pass goes ahead.
    if (cameras_.empty() || !View(*cameras_.front()).pass.clearColor) {
        RenderPass blank = flat;
        blank.clearColor = Color::Black();
        device.BeginPass(blank);
    }
    for (const Ref<Camera>& camera : cameras_) scene_.Paint(device, View(*camera));

    // A failing overlay is logged and the cameras' picture stands, so neither the frame nor a read
    // of the screen is lost to it.
    try {
        Slot<OverlayLayer>().Paint(device, flat, Slot<GizmoLayer>().Flatten());
    } catch (const Error& error) {
        Log::Exception(error, {}, "drawing the overlay");
    }
}

void Graphics::SetDeviceSource(std::function<std::unique_ptr<GraphicsDevice>()> open) {
    Compositor::Get().openDevice = std::move(open);
}

void Graphics::WatchVisibility(Renderer& renderer) { Compositor::Get().WatchVisibility(renderer); }
void Graphics::SetDrawEveryFrame(bool draw) { Compositor::Get().drawEveryFrame = draw; }
void Graphics::SetReverseCulling(bool reverse) { Compositor::Get().reverseCulling = reverse; }
Image Graphics::ReadScreen() { return Compositor::Get().ReadPixels(nullptr); }

void Graphics::Render(const Camera& camera, Ref<Shader> replacement, std::string_view tag) {
    View view(camera);
    view.replacement = replacement;
    view.replacementTag = tag;
    // Taken now, because the view is painted later and the setting may have changed by then.
    // Rendering the same camera to the same texture again before that replaces this view.
    view.pass.reverseCulling = Compositor::Get().reverseCulling;
    Compositor::Get().Queue(std::move(view));
}

}  // namespace engine
