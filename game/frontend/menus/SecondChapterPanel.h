#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class ActionListComponent;
class ConditionalSequence;
class LevelRegistry;
class LevelSelectEntry;
class MaterialInstance;
class Switchable;
enum class LevelId;

enum class SecondChapterMode {
    Ordinary = 0,
    CompletesTheSet = 3,  ///< the pending reveal is the last of the seven that open the finale
};

/// Runs the chapter-two menu: one level at first, six more once that is completed, and the finale after all seven.
class SecondChapterPanel : public engine::Behaviour {
public:
    static constexpr int kNoEntry = -1;

    static void Describe(engine::TypeBuilder<SecondChapterPanel>& type);

    engine::Ref<ActionListComponent> SpecialReturnList;
    engine::Ref<ActionListComponent> RevealList;        ///< reveals the finale
    engine::Ref<ActionListComponent> AllCompletedList;  ///< shows the finale when there is nothing to reveal
    engine::Ref<ConditionalSequence> RevealSequence;    ///< forced when a reveal is pending
    std::deque<bool> CompletedFlags;                    ///< eight, like the entries
    std::vector<engine::Ref<LevelSelectEntry>> Entries;
    int PendingIndex = kNoEntry;  ///< the entry whose level is completed but not yet revealed
    SecondChapterMode Mode = SecondChapterMode::Ordinary;
    LevelRegistry* Registry = nullptr;
    bool ShowAll = false;  ///< every entry counts as completed
    std::vector<engine::Ref<MaterialInstance>> FadeMaterials;
    engine::Ref<Switchable> FadeSource;                     ///< its weight is the alpha of `FadeMaterials`
    engine::Ref<engine::GameObject> FirstCompletionObject;  ///< hidden until the first level is completed

    void Start() override;
    void Update() override;

    void Refresh();
    LevelId EntryLevelId(int index) const;
    void DeselectOthers(engine::Ref<LevelSelectEntry> sender);

    void EnableShowAll();
    void DisableShowAll();
    void RunPendingEntryActions();
    /// A scripted step waits for the reveal list that it may run, so that input stays locked until the reveal is over.
    engine::Routine RevealPending();
    /// Erases the progress and loads the game's first level.
    void ResetAndRestart();

private:
    bool HasPendingEntry() const;
    void ReadProgress();
    void ShowEntries();
    void ShowFinale();
};

}  // namespace game
