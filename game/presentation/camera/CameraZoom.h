#pragma once

#include "engine/core/Object.h"

namespace game {

/// How far the camera may zoom, and whether the player may move it.
enum class CameraZoomMode {
    Standard = 0,
    Locked = 1,       ///< at the base size; gives way to `Interactive` when its move has ended
    Interactive = 2,  ///< the only one that takes touches
    Wide = 3,
};

/// The zoom factors of one mode. The view's size is the base size over the factor, so a larger one is closer.
struct CameraZoomLevel {
    static void Describe(engine::TypeBuilder<CameraZoomLevel>& type);

    float ZoomInLimit = 1;
    float RestZoom = 1;
    float ZoomOutLimit = 1;
};

}  // namespace game
