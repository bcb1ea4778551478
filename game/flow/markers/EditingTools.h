#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

namespace game {

/// Names objects after their places on a grid, as "3_2", when its flag is set.
class GridNamer : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<GridNamer>& type);

    std::vector<engine::Ref<engine::Transform>> Objects;
    bool RenameNow = false;

    void Update() override;
};

/// Stills and clears a scene for a picture of it.
class CaptureSetup : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CaptureSetup>& type);

    std::vector<engine::Ref<engine::Camera>> Cameras;
    std::vector<engine::Ref<engine::Behaviour>> Disabled;
    std::vector<engine::Ref<engine::GameObject>> Hidden;
    float OrthoSize = 17;

    void Apply();
};

}  // namespace game
