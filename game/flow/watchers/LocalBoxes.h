#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace game {

/// Runs its sequence whenever an object enters a box that turns and scales with this one.
class LocalBoxTrigger : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LocalBoxTrigger>& type);

    engine::Ref<engine::GameObject> Target;
    engine::Vector3 Size{1, 1, 1};
    ActionSequence Sequence;
    bool Latching = false;  ///< once entered, it counts as occupied for good

    bool IsInside = false;

    bool get_IsInside() const { return IsInside; }
    void SetInside(bool inside);

    void Update() override;
    void OnDrawGizmos() override;
};

/// Keeps a component enabled while any of some boxes is occupied.
class LocalBoxGroup : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LocalBoxGroup>& type);

    engine::Ref<engine::Behaviour> Controlled;
    std::vector<engine::Ref<LocalBoxTrigger>> Boxes;

    void Update() override;
};

}  // namespace game
