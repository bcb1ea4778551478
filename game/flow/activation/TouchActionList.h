#pragma once

#include "game/flow/sequences/ActionSequence.h"
#include "game/mechanisms/touch/TouchTarget.h"

namespace engine {
class Animation;
}

namespace game {

/// Runs its sequence when it is tapped.
class TouchActionList : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<TouchActionList>& type);

    engine::Ref<engine::Animation> ClipAnimation;  ///< optional; plays its default clip too
    ActionSequence Sequence;
    bool Repeatable = false;
    bool Used = false;

    void RunActions();

    /// It competes with the ground under the finger by distance, as every tap target does.
    bool get_OverridesScreenTargets() override { return true; }
    void OnTouchEnded(const TouchRecord& touch) override;
};

}  // namespace game
