/*
 * Copies a camera's settings into a render pass and tests which renderers can show up in it. The
 * test uses the matrix stored with the view, so it fits the picture even if the camera has moved
 * since.
 */
#include "engine/graphics/frame/View.h"

#include "engine/core/Time.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/graphics/renderers/Renderer.h"
#include "engine/input/Camera.h"

namespace engine {

View::View(const Camera& source)
    : camera(const_cast<Camera&>(source)), target(source.TargetTexture), cullingMask(source.CullingMask) {
    pass.target = target.Get();
    pass.viewport = {0, 0, static_cast<float>(source.PixelWidth()), static_cast<float>(source.PixelHeight())};
    // `Nothing` clears neither, `Depth` clears the depth alone, and other flags clear both.
    pass.clearDepth = source.ClearFlags != CameraClearFlags::Nothing;
    if (pass.clearDepth && source.ClearFlags != CameraClearFlags::Depth) pass.clearColor = source.BackgroundColor;
    pass.view = source.WorldToCameraMatrix();
    pass.projection = source.ProjectionMatrix();
    pass.time = Time::SinceSceneLoad();
    worldToClip = pass.projection * pass.view;
}

bool View::Sees(const Renderer& renderer) const {
    if (!cullingMask.Contains(renderer.GetGameObject().GetLayer())) return false;
    const Bounds bounds = renderer.GetBounds();
    const Vector4 center = worldToClip * Vector4::From(bounds.center, 1);
    const Vector3 extents = Vector3::Abs(bounds.Extents());
    // The six sides of the view are the planes w + x, w - x, w + y and so on.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // `reach` is the plane's value at the corner of the box that lies furthest inside. If
            // the centre gives -2 and the extents add 1, the result is -1 and the whole box is
            // outside.
            float reach = center.w + side * center[axis];
            for (int i = 0; i < 3; ++i)
                reach += Mathf::Abs(worldToClip(3, i) + side * worldToClip(axis, i)) * extents[i];
            // Written this way round, the test also turns away bounds that give NaN.
            if (!(reach >= 0)) return false;
        }
    }
    return true;
}

}  // namespace engine
