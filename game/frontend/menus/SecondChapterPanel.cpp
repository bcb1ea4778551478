/*
 * Shows the chapter-two levels according to the recorded progress and stages the reveal of a newly
 * completed one. Refresh reads the progress into CompletedFlags and PendingIndex, from which
 * ShowEntries and ShowFinale then set up the entries. If an entry is pending, Start forces the
 * reveal sequence; RevealPending records the level as revealed and may go on to the list for a
 * completed set. Update separately carries a fade weight over to the materials, and the entries
 * call back into DeselectOthers when tapped.
 */
#include "game/frontend/menus/SecondChapterPanel.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "game/PhaseOrder.h"
#include "game/flow/activation/ConditionalSequences.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/flow/storage/ProgressStore.h"
#include "game/frontend/menus/HubMenuController.h"
#include "game/frontend/menus/LevelSelectEntry.h"
#include "game/frontend/menus/MenuLinks.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFirst = 0;
// The finale is the eighth entry, index 7, so Entries and CompletedFlags each need at least eight
// elements.
constexpr int kFinale = 7;

}  // namespace

void SecondChapterPanel::Describe(TypeBuilder<SecondChapterPanel>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Start, PhaseOrder::kStartSequences);
    type.Field("SpecialReturnList", &SecondChapterPanel::SpecialReturnList);
    type.Field("RevealList", &SecondChapterPanel::RevealList);
    type.Field("AllCompletedList", &SecondChapterPanel::AllCompletedList);
    type.Field("RevealSequence", &SecondChapterPanel::RevealSequence);
    type.Field("CompletedFlags", &SecondChapterPanel::CompletedFlags);
    type.Field("Entries", &SecondChapterPanel::Entries);
    type.State("PendingIndex", &SecondChapterPanel::PendingIndex);
    type.State("Mode", &SecondChapterPanel::Mode);
    type.Field("ShowAll", &SecondChapterPanel::ShowAll);
    type.Field("FadeMaterials", &SecondChapterPanel::FadeMaterials);
    type.Field("FadeSource", &SecondChapterPanel::FadeSource);
    type.Field("FirstCompletionObject", &SecondChapterPanel::FirstCompletionObject);
    type.Method("Refresh", &SecondChapterPanel::Refresh);
    type.Method("EnableShowAll", &SecondChapterPanel::EnableShowAll);
    type.Method("DisableShowAll", &SecondChapterPanel::DisableShowAll);
    type.Method("RunPendingEntryActions", &SecondChapterPanel::RunPendingEntryActions);
    type.Method("RevealPending", &SecondChapterPanel::RevealPending);
    type.Method("ResetAndRestart", &SecondChapterPanel::ResetAndRestart);
}

void SecondChapterPanel::Start() {
    if (HubMenuController::TakeReturnedFromSpecialLevel()) SpecialReturnList->Run();
    // Has to come before the test for a pending entry, since it works out PendingIndex.
    Refresh();
    Log::Info(Format("The pending entry is {}", PendingIndex), this);
    if (HasPendingEntry()) {
        Log::Info("Staging its reveal", this);
        RevealSequence->Force();
    }
}

void SecondChapterPanel::Update() {
    for (const auto& instance : FadeMaterials) {
        // The weight becomes the alpha of a white tint, so 0.25 gives a quarter of full opacity.
        instance->get_Material()->SetColor(MainTintProperty, Color::White().WithAlpha(FadeSource->Weight));
    }
}

bool SecondChapterPanel::HasPendingEntry() const { return PendingIndex >= kFirst && PendingIndex <= kFinale; }

// ReadProgress comes first because the later steps use its results. Show-all drops the pending
// entry only after that, as ReadProgress may just have set it.
void SecondChapterPanel::Refresh() {
    Registry = &LevelRegistry::get_Instance();
    ReadProgress();
    if (!Registry->IsCompleted(kChapterTwoFirstLevel)) FirstCompletionObject->SetActive(false);
    if (ShowAll) PendingIndex = kNoEntry;
    ShowEntries();
    ShowFinale();
}

void SecondChapterPanel::ReadProgress() {
    for (int i = 0; i < Count(Entries); ++i) {
        const LevelId id = EntryLevelId(i);
        const bool completed = Registry->IsCompleted(id);
        Log::Info(Format("Entry {} is {}: revealed {}, completed {}", i, id, Registry->IsRevealed(id), completed),
                  this);
        // CompletedFlags is filled by entry index and has to be as long as Entries.
        At(CompletedFlags, i) = completed || ShowAll;
    }

    LevelId current = LevelRegistry::get_CurrentLevel();
    Log::Info(Format("The current level is {}", current), this);
    // Loading this menu has made it the current level, in place of the one that the player comes from.
    if (current == kChapterTwoMenu) current = Registry->LatestCompletion;
    // An entry is pending only if its level is completed, belongs to this chapter and has not been
    // revealed yet.
    if (Registry->IsCompleted(current) && Registry->IsSecondChapter(current) && !Registry->IsRevealed(current)) {
        const int index = static_cast<int>(current) - static_cast<int>(kChapterTwoFirstLevel);
        // The level whose id is 3 above the chapter's first gets index 3, so Entries must be in
        // the order of the level ids.
        PendingIndex = index >= 0 && index < Count(Entries) ? index : kNoEntry;
    }
}

void SecondChapterPanel::ShowEntries() {
    for (int i = kFirst; i <= kFinale; ++i) {
        LevelSelectEntry& entry = *At(Entries, i);
        const bool completed = At(CompletedFlags, i);
        if (completed) {
            entry.ApplyFirstMaterial();
        } else {
            entry.ApplySecondMaterial();
        }
        // The pending entry stays off until its reveal switches it on.
        if (completed && i != PendingIndex) {
            entry.SwitchOn();
        } else {
            entry.SwitchOff();
        }
    }

    // Stops short of the finale, which ShowFinale handles. Entries 1 to 6 stay hidden until the
    // first level is completed.
    for (int i = kFirst; i < kFinale; ++i) {
        if (i == kFirst || At(CompletedFlags, kFirst)) {
            At(Entries, i)->ShowObject();
        } else {
            At(Entries, i)->HideObject();
        }
    }
}

void SecondChapterPanel::ShowFinale() {
    LevelSelectEntry& finale = *At(Entries, kFinale);
    for (int i = kFirst; i < kFinale; ++i) {
        // A single uncompleted level among entries 0 to 6 keeps the finale hidden and ends the
        // method, so neither the mode nor the completion list is touched.
        if (!At(CompletedFlags, i)) return finale.HideObject();
    }

    // Otherwise it is for the lists to show it.
    if (ShowAll) finale.ShowObject();
    // With entry 3 pending and 0 to 6 completed, its reveal completes the set, so RevealPending
    // runs RevealList later. If entry 0, the finale or none is pending, the completion list runs
    // at once.
    if (PendingIndex > kFirst && PendingIndex < kFinale) {
        Mode = SecondChapterMode::CompletesTheSet;
    } else {
        AllCompletedList->Run();
    }
}

LevelId SecondChapterPanel::EntryLevelId(int index) const {
    // The id comes from the button's scene name, not from its LevelId, so each entry's object
    // needs a LevelLoadButton with its scene name filled in.
    return LevelRegistry::LevelIdFromSceneName(At(Entries, index)->GetComponent<LevelLoadButton>()->SceneName);
}

void SecondChapterPanel::DeselectOthers(Ref<LevelSelectEntry> sender) {
    for (const auto& entry : Entries) {
        // Entries that are not selected ignore the call, so at most the earlier choice plays its
        // deselecting sequence.
        if (entry != sender) entry->RunSecondSequence();
    }
}

void SecondChapterPanel::EnableShowAll() {
    ShowAll = true;
    Refresh();
}

void SecondChapterPanel::DisableShowAll() {
    ShowAll = false;
    Refresh();
}

void SecondChapterPanel::RunPendingEntryActions() {
    if (HasPendingEntry()) At(Entries, PendingIndex)->RunActionList();
}

Routine SecondChapterPanel::RevealPending() {
    Log::Info(Format("Revealing entry {}", PendingIndex), this);
    if (PendingIndex >= 0 && PendingIndex < Count(Entries)) {
        // Recording the reveal keeps ReadProgress from choosing this level as pending again.
        LevelRegistry::get_Instance().SetRevealed(EntryLevelId(PendingIndex));
    }
    // Outside that mode there is nothing more to play, and the caller gets an empty routine.
    if (Mode != SecondChapterMode::CompletesTheSet) return {};
    return RevealList->RunRoutine();
}

void SecondChapterPanel::ResetAndRestart() {
    // The progress is erased before the first level is loaded, so that the level starts from the
    // emptied state.
    ProgressStore::get_Instance().ResetAll();
    LevelRegistry::get_Instance().LoadLevel(kFirstLevel);
}

}  // namespace game
