#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// The rectangle that the camera's view is kept inside. A view larger than the box is centred on it.
class CameraFramingBox : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CameraFramingBox>& type);

    engine::Vector2 Size;  ///< full width and height in the local x-y plane

    void OnDrawGizmos() override;
};

}  // namespace game
