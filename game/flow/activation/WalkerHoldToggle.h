#pragma once

#include <vector>

#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

class NpcWalker;

/// Each tap lets its walkers go, or holds them again.
class WalkerHoldToggle : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<WalkerHoldToggle>& type);

    std::vector<engine::Ref<NpcWalker>> Walkers;
    bool Holding = true;  ///< the walkers are not told of it at the start

    void HoldAll();

    /// It competes with the ground under the finger by distance, as every tap target does.
    bool get_OverridesScreenTargets() override { return true; }
    void OnTouchEnded(const TouchRecord& touch) override;
};

}  // namespace game
