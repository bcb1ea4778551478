#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class ActionListComponent;
class HubLevelEntry;
class Rotator;
enum class LevelId;

/// Holds an angle for a menu to read.
class AngleSetting : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AngleSetting>& type);

    float Angle = 0;  ///< degrees
};

/// Runs the chapter-one menu: shows the progress, turns the selector to the level last played, and stages the opening
/// and the reveal of the next level.
class HubMenuController : public engine::Behaviour {
public:
    /// What outlives the menu's scene. It is not saved.
    struct Flags {
        bool ReturnedFromSpecialLevel = false;  ///< cleared by whichever menu opens next
        bool ShowAll = false;                   ///< every chapter-one level counts as unlocked
    };

    static void Describe(engine::TypeBuilder<HubMenuController>& type);

    engine::Ref<Rotator> Selector;  ///< optional; one snap step for each level
    engine::Ref<ActionListComponent> IntroList;
    engine::Ref<ActionListComponent> CompletionList;
    engine::Ref<ActionListComponent> SpecialReturnList;
    engine::Ref<AngleSetting> CompletionLimitSource;  ///< the selector's least angle once the chapter is completed
    engine::Ref<engine::GameObject> CompletionObject;
    bool ChapterCompleted = false;
    bool ReplayReveals = false;  ///< plays the return and the reveal even when they have been seen
    std::vector<engine::Ref<HubLevelEntry>> Entries;

    static Flags& GetFlags();
    static void SetReturnedFromSpecialLevel() { GetFlags().ReturnedFromSpecialLevel = true; }
    /// Reads the flag and clears it.
    static bool TakeReturnedFromSpecialLevel();
    /// The level that completing `id` opens in chapter one, or none.
    static LevelId GetNextLevel(LevelId id);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void Refresh(bool skipIntro);
    engine::Ref<HubLevelEntry> FindEntry(LevelId id) const;
    void OnKeepScreenAwake();
    void OnAllowScreenSleep();

    /// Erases the progress, then acts as if the first level's entry had been tapped.
    void ResetProgress();
    void EnableShowAll();
    void DisableShowAll();
    void RevealNextLevel();
    void RefreshIdleEntries();

private:
    /// Answers how many are unlocked.
    int RefreshEntries();
    void TurnSelector(int unlockedCount);
    void OpenAfterChapter();
    void OpenOrdinarily(bool skipIntro);
    void StageReturn(LevelId from);
};

}  // namespace game
