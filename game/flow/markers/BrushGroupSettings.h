#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Lets a script change all the brushes at and below its object.
class BrushGroupSettings : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<BrushGroupSettings>& type);

    /// Reaches active brushes only.
    static void SetBrushPointType(engine::Ref<engine::GameObject> root, int pointType);
    static void SetBrushesActive(engine::Ref<engine::GameObject> root, bool active);

    int PointType = 0;

    void ApplyPointType() { SetBrushPointType(GetGameObject(), PointType); }
    void DisableBrushes() { SetBrushesActive(GetGameObject(), false); }
    void EnableBrushes() { SetBrushesActive(GetGameObject(), true); }
};

}  // namespace game
