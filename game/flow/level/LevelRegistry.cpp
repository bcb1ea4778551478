/*
 * Builds a record for each declared level, answers questions about progress, and starts the change
 * from one scene to another. The constructor derives names, numbers and predecessors from the
 * order of `LevelId`; the marking methods then change flags in the records and save through the
 * progress store. `LoadLevel` updates the current level, leaves the scene's name with
 * `SceneLoader` and opens the loading scene, which does the actual load. Both `MarkCompleted` and
 * `LoadLevel` do nothing while the controller blocks loading.
 */
#include "game/flow/level/LevelRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/core/text/Text.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/level/SceneLoader.h"
#include "game/flow/storage/ProgressStore.h"
#include "game/flow/support/DebugLog.h"
#include "game/frontend/analytics/AnalyticsService.h"

namespace game {

using namespace engine;

namespace {

constexpr LevelId kLevelsWithCollectible[] = {LevelId::Boathouse, LevelId::Slipway, LevelId::Ropewalk};

}  // namespace

LevelRegistry::LevelRegistry() : Progress(ProgressStore::get_Instance()) {
    Log::Info("Creating the level registry");
    CreateRecords();
    SelfTestSceneNames();
    Tracker.LoadTotal();
}

LevelRegistry& LevelRegistry::get_Instance() { return Slot<LevelRegistry>(); }

void LevelRegistry::CreateRecords() {
    int chapterNumber = 1;
    LevelId previous = LevelId::None;
    for (LevelId id = LevelId::Start; id != LevelId::None; id = NextLevelId(id)) {
        LevelRecord& record = Records[id];
        record.Name = record.SceneName = GetLevelName(id);
        // Relies on the enum's order: the range runs from OuterReach, 13, to Observatory, 21, so a
        // level inserted between them joins the second chapter.
        record.IsSecondChapter = id >= kChapterTwoMenu && id <= kChapterTwoLastLevel;
        // Numbering starts again with the second chapter. Quayside is 1, Harbour as a menu takes
        // no number, Boathouse is 2, and Breakwater is 1 again. Numbered levels also get the
        // suffix, as in "BreakwaterLevel", while a menu's scene is plain "Harbour".
        if (id == kChapterTwoFirstLevel) chapterNumber = 1;
        if (id != LevelId::Start && !IsMenu(id)) {
            record.ChapterNumber = chapterNumber++;
            record.SceneName += kSceneSuffix;
        }
        if (previous != LevelId::None) record.Predecessors = {previous};
        Log::Info(Format("Level {}, {}, follows {}", static_cast<int>(id), id, previous));

        // The first menu is never completed, so the level after it follows the one before it.
        if (id != kChapterOneMenu) previous = id;
    }

    // Start is Quayside's predecessor, so counting it as completed unlocks the first level in a
    // new game.
    GetRecord(LevelId::Start).Completed = 1;
    GetRecord(kFirstLevel).Revealed = 1;
    for (const LevelId id : kLevelsWithCollectible) CreateCollectibleSlots(id, 1);
}

void LevelRegistry::CreateCollectibleSlots(LevelId id, int count) {
    GetRecord(id).CollectibleFlags.assign(static_cast<std::size_t>(count), 0);
}

void LevelRegistry::SelfTestSceneNames() {
    DebugAssert::IsTrue(LevelIdFromSceneName("Quayside") == LevelId::Quayside);
    DebugAssert::IsTrue(LevelIdFromSceneName("QuaysideLevel") == LevelId::Quayside);
    DebugAssert::IsTrue(LevelIdFromSceneName("Loading") == LevelId::None);
}

// The whole text is tried first, which covers level names and menu scenes. Only then is the suffix
// removed: "QuaysideLevel" becomes "Quayside", while "Loading" has no such ending and gives
// `None`.
LevelId LevelRegistry::LevelIdFromSceneName(std::string_view text) {
    if (const std::optional<LevelId> id = ParseEnum<LevelId>(text)) return *id;
    if (!text.ends_with(kSceneSuffix)) return LevelId::None;
    return ParseEnum<LevelId>(Text::Replace(text, kSceneSuffix, "")).value_or(LevelId::None);
}

LevelId LevelRegistry::GetLoadedLevelId() { return LevelIdFromSceneName(Scene::LoadedName()); }
std::string LevelRegistry::GetLevelName(LevelId id) { return EnumName(id); }
const std::string& LevelRegistry::GetSceneName(LevelId id) { return get_Instance().GetRecord(id).SceneName; }

LevelId LevelRegistry::NextLevelId(LevelId id) {
    const std::vector<Enumerator>& ids = Enumerators<LevelId>();
    auto found = std::ranges::find(ids, static_cast<int>(id), &Enumerator::value);
    // The second test also advances the iterator, so the value read is the next one. An undeclared
    // id and the last one, Skittles, both give `None`.
    return found == ids.end() || ++found == ids.end() ? LevelId::None : LevelId{found->value};
}

LevelId LevelRegistry::get_CurrentLevel() { return get_Instance().CurrentLevel; }
void LevelRegistry::SetCurrentLevel(LevelId id) { get_Instance().CurrentLevel = id; }

// Before a special level has been entered from a menu the remembered menu is `None`, and the first
// menu is the answer.
LevelId LevelRegistry::get_ReturnMenu() {
    return get_Instance().RememberedMenu == kChapterTwoMenu ? kChapterTwoMenu : kChapterOneMenu;
}

// A minute begun counts in full: 60 seconds give 1, 61 give 2.
int LevelRegistry::RoundUpToMinutes(float seconds) { return Mathf::CeilToInt(seconds / 60); }

const LevelRecord& LevelRegistry::GetRecord(LevelId id) const {
    const auto found = Records.find(id);
    if (found == Records.end()) throw ArgumentError(Format("level {} has no record", id));
    return found->second;
}

LevelRecord& LevelRegistry::GetRecord(LevelId id) {
    return const_cast<LevelRecord&>(std::as_const(*this).GetRecord(id));
}

// Checking for the record first makes this false, not an exception, for `None`.
bool LevelRegistry::IsCompleted(LevelId id) const { return Records.contains(id) && GetRecord(id).Completed == 1; }
bool LevelRegistry::IsRevealed(LevelId id) const { return id != LevelId::None && GetRecord(id).Revealed == 1; }
bool LevelRegistry::IsSecondChapter(LevelId id) const { return id != LevelId::None && GetRecord(id).IsSecondChapter; }

bool LevelRegistry::IsUnlocked(LevelId id) const {
    const auto isDone = [this](LevelId predecessor) { return GetRecord(predecessor).Completed != 0; };
    // With no predecessors `all_of` is true, so Start is unlocked. Boathouse waits for Quayside.
    return id != LevelId::None && std::ranges::all_of(GetRecord(id).Predecessors, isDone);
}

std::vector<LevelId> LevelRegistry::GetPredecessors(LevelId id) const {
    return id == LevelId::None ? std::vector<LevelId>() : GetRecord(id).Predecessors;
}

int LevelRegistry::GetChapterNumber(LevelId id) const { return id == LevelId::None ? -1 : GetRecord(id).ChapterNumber; }

int LevelRegistry::GetCollectibleCount(LevelId id) const {
    return id == LevelId::None ? -1 : Count(GetRecord(id).CollectibleFlags);
}

int LevelRegistry::CountCollectiblesFound(LevelId id) const {
    if (id == LevelId::None) return -1;
    return static_cast<int>(std::ranges::count_if(GetRecord(id).CollectibleFlags, [](int flag) { return flag > 0; }));
}

bool LevelRegistry::IsCollectibleFound(LevelId id, int index) const {
    return id != LevelId::None && At(GetRecord(id).CollectibleFlags, index) == 1;
}

// The map is ordered by id, so this finds the furthest completed level, not the most recent:
// replaying Quayside after Slipway still gives Slipway. `LatestCompletion` holds the most recent.
LevelId LevelRegistry::LastCompletedLevel() const {
    LevelId last = LevelId::None;
    for (const auto& [id, record] : Records) {
        if (IsCompleted(id)) last = id;
    }
    return last;
}

bool LevelRegistry::IsChapterOneCompleted() const { return IsCompleted(kChapterOneLastLevel); }

void LevelRegistry::MarkCompleted(LevelId id) {
    if (LevelController::get_Instance()->LoadingBlocked) return;
    LevelRecord& record = GetRecord(id);
    JustCompletedLevel = true;
    LatestCompletion = id;
    if (id == kChapterOneLastLevel) JustCompletedChapterOne = true;

    // The flags above are set on a replay too, since the menu reacts to each finish. Only a first
    // completion is reported by the tracker and saved.
    const bool isFirstTime = record.Completed != 1;
    Tracker.Stop(/*report=*/isFirstTime);
    if (!isFirstTime) return;
    record.Completed = 1;
    Progress.Save();
}

void LevelRegistry::SetRevealed(LevelId id) {
    // `exchange` sets the flag and returns the old value, so a level already revealed causes no
    // second save.
    if (std::exchange(GetRecord(id).Revealed, 1) != 1) Progress.Save();
}

void LevelRegistry::SetCollectibleFound(LevelId id, int index) {
    if (id == LevelId::None) return;
    At(GetRecord(id).CollectibleFlags, index) = 1;
    Progress.Save();
}

void LevelRegistry::CompleteAll() {
    for (auto& [id, record] : Records) record.Completed = record.Revealed = 1;
    Progress.Save();
}

void LevelRegistry::LoadLevel(LevelId id) {
    const Ref<LevelController> controller = LevelController::get_Instance();
    if (controller && controller->LoadingBlocked) return;
    // Looked up before anything is changed, so an id without a record throws and leaves the state
    // as it was.
    const LevelRecord& record = GetRecord(id);

    const LevelId loaded = GetLoadedLevelId();
    // Only a menu is remembered, so restarting a special level from within itself keeps the way
    // back.
    if (IsSpecialLevel(id) && IsMenu(loaded)) RememberedMenu = loaded;
    Log::Info(Format("Loading level {}", id));

    // On the way back to the first menu the current level stays the one just left, for the menu to show.
    if (id != kChapterOneMenu || loaded == kChapterOneMenu) {
        CurrentLevel = id;
        Progress.Save();
    }
    AnalyticsService::LogEvent(Format("{}{}", kLoadEventPrefix, id));
    Tracker.StartLevel();

    // Must be set before the loading scene opens, because `SceneLoader::Start` reads it there and
    // loads nothing if it is empty.
    SceneLoader::PendingScene() = record.SceneName;
    Scene::Load(SceneLoader::kLoadingScene);
}

}  // namespace game
