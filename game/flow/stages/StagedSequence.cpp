/*
 * Polls the current stage every frame and starts its sequence when its walkers have arrived.
 * `Stage` is moved on from outside through the `SetStage` methods; nothing here advances it.
 * `RunStage` holds the walkers again, and `Update` starts nothing while they are held.
 * Independently of the stages, `Update` also switches the brushes found in `Start` on or off by
 * height.
 */
#include "game/flow/stages/StagedSequence.h"

#include "engine/Scripting.h"
#include "game/flow/activation/WalkerHoldToggle.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/NpcWalker.h"

namespace game {

using namespace engine;

namespace {

bool HasArrived(Ref<NpcWalker> walker) { return walker->get_CurrentBrush() == At(walker->HoldBrushes, 0); }
// Both must be on their brushes in the same frame; one that has arrived and left again does not
// count.
bool HaveArrived(const StagedSequence::WalkerPair& pair) { return HasArrived(pair[0]) && HasArrived(pair[1]); }

}  // namespace

void StagedSequence::Describe(TypeBuilder<StagedSequence>& type) {
    type.Base<Behaviour>();
    type.Field("StageOneWalker", &StagedSequence::StageOneWalker);
    type.Field("StageZeroWalker", &StagedSequence::StageZeroWalker);
    type.Field("StageTwoWalkers", &StagedSequence::StageTwoWalkers);
    type.Field("StageThreeWalkers", &StagedSequence::StageThreeWalkers);
    type.Field("StageFourWalkers", &StagedSequence::StageFourWalkers);
    type.Field("StageSequences", &StagedSequence::StageSequences);
    type.Field("HoldToggle", &StagedSequence::HoldToggle);
    type.Field("Done", &StagedSequence::Done);
    type.Field("Stage", &StagedSequence::Stage);
    type.State("LevelBrushes", &StagedSequence::LevelBrushes);
    type.Method("SetStage0", &StagedSequence::SetStage0);
    type.Method("SetStage1", &StagedSequence::SetStage1);
    type.Method("SetStage2", &StagedSequence::SetStage2);
    type.Method("SetStage3", &StagedSequence::SetStage3);
    type.Method("SetStage4", &StagedSequence::SetStage4);
}

void StagedSequence::Start() { LevelBrushes = Scene::FindObjectsOfType<NavBrushComponent>(); }

void StagedSequence::Update() {
    // A stage's sequence may set a later stage at once, which is then tested in the same frame.
    for (int stage = 0; stage < kStageCount; ++stage) {
        // Stages are tested in rising order, so if stage 1's sequence sets stage 2, it can run in
        // this pass, while a return to stage 0 waits for the next frame. `kNoStage` matches none
        // of them.
        if (Stage == stage && IsDue(stage) && !HoldToggle->Holding) RunStage(stage);
    }
    SwitchBrushesByHeight();
}

bool StagedSequence::IsDue(int stage) const {
    switch (stage) {
        case 0: return HasArrived(StageZeroWalker);
        case 1: return HasArrived(StageOneWalker);
        case 2: return HaveArrived(StageTwoWalkers);
        case 3: return HaveArrived(StageThreeWalkers);
        // Stage 4, the only other value that the loop passes in.
        default: return !Done && HaveArrived(StageFourWalkers);
    }
}

void StagedSequence::RunStage(int stage) {
    if (stage == 0) Log::Info("The first stage has been reached", this);
    HoldToggle->HoldAll();
    At(StageSequences, stage).StartOn(*this);
    if (stage == kStageCount - 1) Done = true;
}

void StagedSequence::SwitchBrushesByHeight() {
    for (const Ref<NavBrushComponent>& brush : LevelBrushes) {
        // The list is taken once, so a brush may have been destroyed since.
        if (!brush) continue;
        const float height = brush->GetTransform().Position().y;
        // A brush at 2 is switched on and one at -1 off, while one at exactly 0 keeps its state.
        // Working from the stored list lets a brush that was switched off be found and switched on
        // again.
        if (height != 0) brush->GetGameObject().SetActive(height > 0);
    }
}

}  // namespace game
