/*
 * Registers the three zoom factors of a level under the names by which the engine's type
 * description knows them.
 */
#include "game/presentation/camera/CameraZoom.h"

#include "engine/Scripting.h"

namespace game {

void CameraZoomLevel::Describe(engine::TypeBuilder<CameraZoomLevel>& type) {
    type.Field("ZoomInLimit", &CameraZoomLevel::ZoomInLimit);
    type.Field("RestZoom", &CameraZoomLevel::RestZoom);
    type.Field("ZoomOutLimit", &CameraZoomLevel::ZoomOutLimit);
}

}  // namespace game
