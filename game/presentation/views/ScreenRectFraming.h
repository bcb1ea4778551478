#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace game {

/// Keeps an object active only while a box around this one is on screen. The box may move, but not turn.
class ScreenRectFraming : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ScreenRectFraming>& type);

    engine::Vector3 BoxSize;
    engine::Vector3 BoxCenter;              ///< local
    engine::Ref<engine::Component> Target;  ///< default: this object, which then never comes back

    bool IsVisible = false;
    // In level space.
    engine::Rect ProjectedRect;
    engine::Vector3 ProjectedPosition;

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;
};

}  // namespace game
