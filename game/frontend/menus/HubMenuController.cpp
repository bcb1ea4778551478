/*
 * Opens the chapter-one menu by bringing its entries and selector in line with the recorded
 * progress, then starting the sequences that suit the way the player arrived. Start gathers the
 * entries and calls Refresh, which counts the unlocked levels, turns the selector and takes either
 * the chapter-completed or the ordinary opening. The ordinary opening may make the next level look
 * locked; RevealNextLevel later records that level as revealed and runs its reveal. The level
 * registry holds the progress, while two shared flags carry the special return and the show-all
 * mode across scenes.
 */
#include "game/frontend/menus/HubMenuController.h"

#include <utility>

#include "engine/Scripting.h"
#include "game/PhaseOrder.h"
#include "game/flow/activation/TouchActionList.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/flow/storage/ProgressStore.h"
#include "game/frontend/menus/HubLevelEntry.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/mechanisms/sound/MechanismSound.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "system/DeviceInfo.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLastStep = 9;
constexpr float kOvershoot = 15;  ///< degrees that the selector may be turned past its last step
constexpr const char* kFinaleSoundEvent = "SelectorFinale";

/// The first level shares step 0 with the menu, whose id lies between it and the second level.
int SelectorStepOf(int levelId) { return Mathf::Max(0, levelId - static_cast<int>(kChapterOneMenu)); }

}  // namespace

void AngleSetting::Describe(TypeBuilder<AngleSetting>& type) {
    type.Base<Behaviour>();
    type.Field("Angle", &AngleSetting::Angle);
}

void HubMenuController::Describe(TypeBuilder<HubMenuController>& type) {
    type.Base<Behaviour>();
    // It turns the selector and runs sequences, so everything else has to have started.
    type.Order(Callback::Start, PhaseOrder::kStartSequences);
    type.Field("Selector", &HubMenuController::Selector);
    type.Field("IntroList", &HubMenuController::IntroList);
    type.Field("CompletionList", &HubMenuController::CompletionList);
    type.Field("SpecialReturnList", &HubMenuController::SpecialReturnList);
    type.Field("CompletionLimitSource", &HubMenuController::CompletionLimitSource);
    type.Field("CompletionObject", &HubMenuController::CompletionObject);
    type.Field("ChapterCompleted", &HubMenuController::ChapterCompleted);
    type.Field("ReplayReveals", &HubMenuController::ReplayReveals);
    type.State("Entries", &HubMenuController::Entries);
    type.Property("ReturnedFromSpecialLevel", [](HubMenuController&) { return GetFlags().ReturnedFromSpecialLevel; });
    type.Property("ShowAll", [](HubMenuController&) { return GetFlags().ShowAll; });
    type.Method("SetReturnedFromSpecialLevel", &HubMenuController::SetReturnedFromSpecialLevel);
    type.Method("OnKeepScreenAwake", &HubMenuController::OnKeepScreenAwake);
    type.Method("OnAllowScreenSleep", &HubMenuController::OnAllowScreenSleep);
    type.Method("ResetProgress", &HubMenuController::ResetProgress);
    type.Method("EnableShowAll", &HubMenuController::EnableShowAll);
    type.Method("DisableShowAll", &HubMenuController::DisableShowAll);
    type.Method("RevealNextLevel", &HubMenuController::RevealNextLevel);
    type.Method("RefreshIdleEntries", &HubMenuController::RefreshIdleEntries);
}

HubMenuController::Flags& HubMenuController::GetFlags() { return Slot<Flags>(); }

// The exchange hands back the old value and leaves false, so one special return is acted on by a
// single menu opening.
bool HubMenuController::TakeReturnedFromSpecialLevel() {
    return std::exchange(GetFlags().ReturnedFromSpecialLevel, false);
}

LevelId HubMenuController::GetNextLevel(LevelId id) {
    // The comparison also turns away ids beyond the last level, so a chapter-two level has no
    // successor here.
    if (id == LevelId::None || id >= kChapterOneLastLevel) return LevelId::None;
    // Adding one to the first level would land on the menu's own id, hence the separate case.
    return id == kFirstLevel ? LevelId::Boathouse : static_cast<LevelId>(static_cast<int>(id) + 1);
}

// Runs before Start, so the first Refresh already sees the result. It only ever sets
// ChapterCompleted, and a value configured as true stays true.
void HubMenuController::Awake() {
    if (LevelRegistry::get_Instance().JustCompletedChapterOne) ChapterCompleted = true;
}

void HubMenuController::Start() {
    LevelController::Hub(LevelEventKind::KeepScreenAwake).AddHandler({this, [this] { OnKeepScreenAwake(); }});
    LevelController::Hub(LevelEventKind::AllowScreenSleep).AddHandler({this, [this] { OnAllowScreenSleep(); }});
    // Has to precede Refresh, since the refreshing and FindEntry both walk this list.
    Entries = Scene::FindObjectsOfType<HubLevelEntry>();
    Refresh(false);
}

void HubMenuController::OnApplicationPause(bool paused) {
    // Saves on coming back to the foreground, not on leaving it, and only for a signed-in player.
    if (!paused && phone::DeviceInfo::Get().IsSignedInToGames) ProgressStore::get_Instance().SaveWithoutMerge();
}

void HubMenuController::OnKeepScreenAwake() {
    Log::Warning("The screen stays awake", this);
    Device::Get().SleepTimeout = Device::kNeverSleep;
}

void HubMenuController::OnAllowScreenSleep() {
    Log::Warning("The screen may sleep again", this);
    Device::Get().SleepTimeout = Device::kSystemSleepSetting;
}

// The order matters: the selector needs the count from RefreshEntries, and TurnSelector may
// replace the current level that OpenOrdinarily reads afterwards. A caller that passes true for
// skipIntro still gets the completion sequence if the chapter is completed.
void HubMenuController::Refresh(bool skipIntro) {
    const RecursionGuard guard;
    const int unlockedCount = RefreshEntries();
    if (Selector) TurnSelector(unlockedCount);
    if (ChapterCompleted) {
        OpenAfterChapter();
    } else {
        OpenOrdinarily(skipIntro);
    }
}

int HubMenuController::RefreshEntries() {
    int unlockedCount = 0;
    for (const auto& entry : Entries) {
        entry->Refresh();
        // Show-all makes each entry count, so the result is then the number of entries, whatever
        // the progress.
        if (LevelRegistry::get_Instance().IsUnlocked(entry->LevelId) || GetFlags().ShowAll) ++unlockedCount;
    }
    return unlockedCount;
}

void HubMenuController::TurnSelector(int unlockedCount) {
    // With a snap step of 30 degrees this gives 30 * 9 + 15 = 285.
    Selector->MaxAngle = Selector->SnapStep * kLastStep + kOvershoot;
    Log::Info(Format("The selector turns up to {} degrees", Selector->MaxAngle), this);

    // Taken before the current level may be reset below; the selector follows this copy, not the
    // registry.
    int shownLevel = static_cast<int>(LevelRegistry::get_CurrentLevel());
    if (LevelRegistry::get_CurrentLevel() >= kChapterTwoMenu) {
        // The player comes from beyond this chapter: show the last of its levels that is open.
        LevelRegistry::SetCurrentLevel(kChapterOneMenu);
        // If the menu's id directly follows the first level's, 4 unlocked levels give step 4 - 1 =
        // 3, the fourth stop counting from step 0.
        shownLevel = unlockedCount + static_cast<int>(kFirstLevel);
    }
    // Comes last so that a completed chapter overrides both choices above and the selector rests
    // at the last level.
    if (ChapterCompleted) {
        Log::Info("Chapter one has been completed", this);
        shownLevel = static_cast<int>(kChapterOneLastLevel);
    }
    Log::Info(Format("The current level is {}", LevelRegistry::get_CurrentLevel()), this);
    // A level whose id is 3 above the menu's gets step 3, which is 90 degrees at a snap step of
    // 30.
    Selector->SetAngle(static_cast<float>(SelectorStepOf(shownLevel)) * Selector->SnapStep);
}

void HubMenuController::OpenAfterChapter() {
    // Cleared here so that Awake in a later menu does not take the chapter for newly completed.
    // This controller keeps its own ChapterCompleted, so its further refreshes come back to this
    // branch.
    LevelRegistry::get_Instance().JustCompletedChapterOne = false;
    CompletionObject->SetActive(true);
    if (Selector) {
        // A menu with a selector also needs CompletionLimitSource, and a MechanismSound on the
        // selector's object; without a selector neither is read.
        Selector->MinAngle = CompletionLimitSource->Angle;
        const Ref<MechanismSound> sound = Selector->GetComponent<MechanismSound>();
        sound->EventName = kFinaleSoundEvent;
        sound->set_Mode(MechanismSoundMode::SpeedAndAngle);
    }
    StartCoroutine(CompletionList->RunRoutine());
}

void HubMenuController::OpenOrdinarily(bool skipIntro) {
    const LevelId current = LevelRegistry::get_CurrentLevel();
    // The special-return flag is taken only when an opening sequence is really played. A refresh
    // that skips the intro leaves it set.
    if (!skipIntro) StartCoroutine((TakeReturnedFromSpecialLevel() ? SpecialReturnList : IntroList)->RunRoutine());
    CompletionObject->SetActive(false);
    for (const auto& walker : Scene::FindObjectsOfType<NpcWalker>()) walker->GetGameObject().SetActive(false);
    // ReplayReveals stages the return even from a level that has not been completed.
    if (LevelRegistry::get_Instance().IsCompleted(current) || ReplayReveals) StageReturn(current);
}

// Prepares the return from a level in two independent parts: the look of the next entry, and the
// sequence of the entry that the player comes from. RevealNextLevel does the actual revealing.
void HubMenuController::StageReturn(LevelId from) {
    const LevelId next = GetNextLevel(from);
    if (next == LevelId::None) return;

    // The next level is unlocked by now, but looks locked until its reveal.
    const LevelRegistry& registry = LevelRegistry::get_Instance();
    const bool reveal = !registry.IsRevealed(next) || ReplayReveals;
    // Has to follow RefreshEntries, which has just refreshed this same entry from the progress.
    if (const Ref<HubLevelEntry> nextEntry = FindEntry(next); nextEntry && reveal) nextEntry->ShowLocked();

    const Ref<HubLevelEntry> entry = FindEntry(from);
    // The next entry keeps its locked look even if this returns. The return sequence itself is
    // only for a level completed just now, or for a replay.
    if (!entry || !(registry.JustCompletedLevel || ReplayReveals)) return;
    StartCoroutine((reveal ? entry->ReturnRevealList : entry->ReturnList)->RunRoutine());
}

// Answers null if no entry has the id, and also before Start has filled the list; callers have to
// check.
Ref<HubLevelEntry> HubMenuController::FindEntry(LevelId id) const {
    for (const auto& entry : Entries) {
        if (entry->LevelId == id) return entry;
    }
    return nullptr;
}

void HubMenuController::ResetProgress() {
    Log::Info("Resetting all progress", this);
    ProgressStore::get_Instance().ResetAll();
    // Follows the erasing so that the entries and the selector show the emptied progress before
    // the first level's actions run.
    Refresh(true);
    if (const Ref<HubLevelEntry> first = FindEntry(kFirstLevel)) first->TouchList->RunActions();
}

void HubMenuController::EnableShowAll() {
    GetFlags().ShowAll = true;
    // The unlocked count and the entries depend on the flag, so both are worked out again, without
    // replaying the intro.
    Refresh(true);
}

void HubMenuController::DisableShowAll() {
    GetFlags().ShowAll = false;
    Refresh(true);
}

void HubMenuController::RevealNextLevel() {
    LevelRegistry& registry = LevelRegistry::get_Instance();
    const LevelId next = GetNextLevel(LevelRegistry::get_CurrentLevel());
    // Once a level is recorded as revealed, a repeated call ends here, unless reveals are being
    // replayed.
    if (next == LevelId::None || (registry.IsRevealed(next) && !ReplayReveals)) return;

    registry.SetRevealed(next);
    if (const Ref<HubLevelEntry> entry = FindEntry(next)) {
        // Set before the routine starts, so that RefreshIdleEntries cannot disturb the pose while
        // the reveal is running.
        entry->IsBusy = true;
        StartCoroutine(entry->RevealList->RunRoutine());
    }
}

void HubMenuController::RefreshIdleEntries() {
    for (const auto& entry : Entries) {
        if (!entry->IsBusy) entry->Refresh();
    }
}

}  // namespace game
