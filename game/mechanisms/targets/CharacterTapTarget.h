#pragma once

#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

class NpcWalker;

/// A tap on an autonomous walker makes it play its gesture.
class CharacterTapTarget : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<CharacterTapTarget>& type);

    engine::Ref<NpcWalker> TargetWalker;

    bool get_OverridesScreenTargets() override { return true; }
    bool get_ShowsTouchIndicator() override { return true; }
    void OnTouchEnded(const TouchRecord& touch) override;

    void Start() override;
};

}  // namespace game
