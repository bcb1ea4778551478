#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace game {

class NavBrushComponent;
class NpcWalker;
class WalkerHoldToggle;

/// Leads walkers through five stages. When the current stage's walkers stand on their first hold brushes while the
/// toggle has them released, all are held again and the stage's sequence runs. It also switches off the level's
/// brushes while they are below height 0.
class StagedSequence : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<StagedSequence>& type);

    static constexpr int kStageCount = 5;
    static constexpr int kNoStage = -1;
    using WalkerPair = std::array<engine::Ref<NpcWalker>, 2>;

    engine::Ref<NpcWalker> StageOneWalker;
    engine::Ref<NpcWalker> StageZeroWalker;
    WalkerPair StageTwoWalkers;
    WalkerPair StageThreeWalkers;
    WalkerPair StageFourWalkers;
    std::array<ActionSequence, kStageCount> StageSequences;
    engine::Ref<WalkerHoldToggle> HoldToggle;
    bool Done = false;  ///< the last stage has run, and will not again
    int Stage = kNoStage;

    std::vector<engine::Ref<NavBrushComponent>> LevelBrushes;

    void SetStage0() { Stage = 0; }
    void SetStage1() { Stage = 1; }
    void SetStage2() { Stage = 2; }
    void SetStage3() { Stage = 3; }
    void SetStage4() { Stage = 4; }

    void Start() override;
    void Update() override;

private:
    bool IsDue(int stage) const;
    void RunStage(int stage);
    void SwitchBrushesByHeight();
};

}  // namespace game
