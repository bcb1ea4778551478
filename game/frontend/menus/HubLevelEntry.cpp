/*
 * Shows one level's progress in the hub menu. Refresh derives the entry's state from the
 * LevelRegistry, then sets the touch list, the animation pose and the completed mark to match, so
 * it has to be called again after progress changes. LinkPortal passes the same LevelId to the
 * portal, and ShowLocked plays the locked pose whatever the progress.
 */
#include "game/frontend/menus/HubLevelEntry.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "game/flow/activation/TouchActionList.h"
#include "game/flow/level/LevelPortal.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/flow/sequences/ClipPlayback.h"
#include "game/frontend/menus/HubMenuController.h"
#include "game/mechanisms/movers/Switchable.h"

namespace game {

using namespace engine;

void HubLevelEntry::Describe(TypeBuilder<HubLevelEntry>& type) {
    type.Base<Behaviour>();
    type.Field("LevelId", &HubLevelEntry::LevelId);
    type.Field("Portal", &HubLevelEntry::Portal);
    type.Field("UnlockedClip", &HubLevelEntry::UnlockedClip);
    type.Field("LockedClip", &HubLevelEntry::LockedClip);
    type.Field("RevealList", &HubLevelEntry::RevealList);
    type.Field("ReturnRevealList", &HubLevelEntry::ReturnRevealList);
    type.Field("ReturnList", &HubLevelEntry::ReturnList);
    type.Field("Animation", &HubLevelEntry::Animation);
    type.Field("TouchList", &HubLevelEntry::TouchList);
    type.Field("CompletedMark", &HubLevelEntry::CompletedMark);
    type.State("IsBusy", &HubLevelEntry::IsBusy);
    type.State("State", &HubLevelEntry::State);
    type.Method("Refresh", &HubLevelEntry::Refresh);
    type.Method("ShowLocked", &HubLevelEntry::ShowLocked);
    type.Method("LinkPortal", &HubLevelEntry::LinkPortal);
}

void HubLevelEntry::Refresh() {
    // An entry without a level keeps its state, pose and mark untouched.
    if (LevelId == game::LevelId::None) return;

    State = StateFromProgress();
    // While the entry is busy its pose and touch list are left alone, but the state and the
    // completed mark still follow progress.
    if (!IsBusy) {
        // NextToUnlock looks and behaves like Locked here: the locked clip plays and touch is off.
        const bool unlocked = State == HubEntryState::Unlocked;
        TouchList->Enabled = unlocked;
        PlayPose(unlocked ? UnlockedClip : LockedClip);
    }
    if (LevelRegistry::get_Instance().IsCompleted(LevelId)) {
        CompletedMark->TurnOn();
    } else {
        CompletedMark->TurnOff();
    }
}

// One unlocked predecessor is enough. If A is unlocked, B after A is NextToUnlock, and C after B
// alone is Locked. A locked level without predecessors is Locked too, and the ShowAll flag makes
// every level count as unlocked.
HubEntryState HubLevelEntry::StateFromProgress() const {
    const LevelRegistry& registry = LevelRegistry::get_Instance();
    if (registry.IsUnlocked(LevelId) || HubMenuController::GetFlags().ShowAll) return HubEntryState::Unlocked;
    for (const game::LevelId predecessor : registry.GetPredecessors(LevelId)) {
        if (registry.IsUnlocked(predecessor)) return HubEntryState::NextToUnlock;
    }
    return HubEntryState::Locked;
}

// Only the pose changes; State and the touch list keep their values until the next Refresh.
void HubLevelEntry::ShowLocked() {
    Log::Info(Format("Showing {} as locked", LevelId), this);
    PlayPose(LockedClip);
}

void HubLevelEntry::PlayPose(Ref<AnimationClip> clip) { PlayAsDefault(*Animation, clip); }

void HubLevelEntry::LinkPortal() { Portal->SetLevel(LevelId); }

}  // namespace game
