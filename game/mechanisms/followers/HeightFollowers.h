#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

/// Stays at world height 0 below its parent.
class GroundPointUnderParent : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<GroundPointUnderParent>& type);

    void Update() override;
};

/// Rises by as much as some other objects have together sunk below local height 2.
class CounterweightLift : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CounterweightLift>& type);

    std::vector<engine::Ref<engine::Transform>> Objects;

    void Update() override;
};

}  // namespace game
