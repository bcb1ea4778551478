#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

/// Keeps a line stretched between two moving points, like a rope.
class TwoPointLine : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TwoPointLine>& type);

    engine::Ref<engine::LineRenderer> Line;
    engine::Ref<engine::Transform> PointA;
    engine::Ref<engine::Transform> PointB;

    void Update() override;
};

}  // namespace game
