#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/level/LevelId.h"
#include "game/frontend/analytics/PlayTimeTracker.h"

namespace game {

class ProgressStore;

/// What is known of one level. The flags are 0 or 1, as they are saved.
struct LevelRecord {
    std::string Name;
    std::string SceneName;
    int Completed = 0;
    int Revealed = 0;
    int ChapterNumber = 0;  ///< the level's number within its chapter; 0 for a scene that is not played
    bool IsSecondChapter = false;
    std::vector<LevelId> Predecessors;
    std::vector<int> CollectibleFlags;
};

/// The levels, the player's progress through them, and the way into each. An id that is not declared throws
/// `ArgumentError`; the queries have a fixed answer for `LevelId::None`.
class LevelRegistry {
public:
    static constexpr std::string_view kSceneSuffix = "Level";
    static constexpr std::string_view kLoadEventPrefix = "Load_";

    /// Only `get_Instance` should make one.
    LevelRegistry();
    static LevelRegistry& get_Instance();

    /// Takes a level's name or its scene's; `None` for any other text.
    static LevelId LevelIdFromSceneName(std::string_view text);
    static LevelId GetLoadedLevelId();
    static std::string GetLevelName(LevelId id);
    static const std::string& GetSceneName(LevelId id);
    /// `None` after the last.
    static LevelId NextLevelId(LevelId id);
    static LevelId get_CurrentLevel();
    static void SetCurrentLevel(LevelId id);
    /// The menu that a special level leads back to.
    static LevelId get_ReturnMenu();
    static int RoundUpToMinutes(float seconds);

    std::map<LevelId, LevelRecord>& get_Records() { return Records; }
    LevelRecord& GetRecord(LevelId id);
    const LevelRecord& GetRecord(LevelId id) const;

    bool IsCompleted(LevelId id) const;
    bool IsRevealed(LevelId id) const;
    bool IsSecondChapter(LevelId id) const;
    bool IsUnlocked(LevelId id) const;
    std::vector<LevelId> GetPredecessors(LevelId id) const;
    /// These three answer -1 for `None`.
    int GetChapterNumber(LevelId id) const;
    int GetCollectibleCount(LevelId id) const;
    int CountCollectiblesFound(LevelId id) const;
    bool IsCollectibleFound(LevelId id, int index) const;
    LevelId LastCompletedLevel() const;
    bool IsChapterOneCompleted() const;

    // Each of these saves what it changes.
    void MarkCompleted(LevelId id);
    void SetRevealed(LevelId id);
    void SetCollectibleFound(LevelId id, int index);
    void CompleteAll();

    /// Leaves for the level by way of the loading scene, at the end of this frame.
    void LoadLevel(LevelId id);

    LevelId CurrentLevel = LevelId::None;  ///< the one last entered
    LevelId RememberedMenu = LevelId::None;
    LevelId LatestCompletion = LevelId::None;  ///< since the program started
    PlayTimeTracker Tracker;
    bool JustCompletedLevel = false;       ///< the last level was finished rather than left
    bool JustCompletedChapterOne = false;  ///< cleared by the menu that celebrates it

private:
    void CreateRecords();
    void CreateCollectibleSlots(LevelId id, int count);
    static void SelfTestSceneNames();

    std::map<LevelId, LevelRecord> Records;
    ProgressStore& Progress;
};

}  // namespace game
