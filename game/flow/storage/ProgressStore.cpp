#include "game/flow/storage/ProgressStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/core/storage/Preferences.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/storage/SettingsFlags.h"
#include "game/flow/storage/StorageFacade.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kCompletedSuffix = ".Completed";
constexpr const char* kRevealedSuffix = ".Revealed";
constexpr const char* kCollectibleSuffix = ".Collectible";

LevelRegistry& Registry() { return LevelRegistry::get_Instance(); }

/// Calls `visit(key, flag)` for every saved flag of every level.
template <class Visit>
void ForEachFlag(Visit visit) {
    for (auto& [id, record] : Registry().get_Records()) {
        visit(record.Name + kCompletedSuffix, record.Completed);
        visit(record.Name + kRevealedSuffix, record.Revealed);
        int index = 0;
        for (int& found : record.CollectibleFlags)
            visit(record.Name + kCollectibleSuffix + std::to_string(index++), found);
    }
}

}  // namespace

// Subscribed from the first, so that not even a save ahead of `Init` can overwrite the cloud's progress.
ProgressStore::ProgressStore() {
    StorageFacade::add_IntConflict(&ResolveIntConflict);
    StorageFacade::add_StringConflict(&ResolveStringConflict);
}

ProgressStore& ProgressStore::get_Instance() { return Slot<ProgressStore>(); }

void ProgressStore::Init() {
    if (IsInitialized) return;
    Log::Info("Starting the progress store");
    StorageFacade::Merge(/*save=*/true);
    Log::Info("Loading progress");
    Sync(/*save=*/false);
    IsInitialized = true;
}

void ProgressStore::Save() {
    Log::Info("Saving progress");
    StorageFacade::Merge(/*save=*/true);
    // The records are older than the merge: written as they are, they would erase what it has just brought in.
    ForEachFlag([](const std::string& key, int& flag) { flag = std::max(flag, StorageFacade::GetInt(key)); });
    Sync(/*save=*/true);
}

void ProgressStore::SaveWithoutMerge() { Sync(/*save=*/true); }

void ProgressStore::ResetAll() {
    Log::Info("Resetting all progress");
    Preferences::DeleteAll();
    StorageFacade::ClearCloud();

    ForEachFlag([](const std::string&, int& flag) { flag = 0; });
    Registry().GetRecord(LevelId::Start).Completed = 1;
    // Its preference has gone with the rest; kept here, the next completion would write it back.
    Registry().Tracker.TotalTime = 0;
    LevelRegistry::SetCurrentLevel(LevelId::None);
    SettingsFlags::MusicMuted() = false;
    SettingsFlags::SoundMuted() = false;
}

void ProgressStore::Sync(bool save) {
    ForEachFlag([save](const std::string& key, int& flag) { SyncInt(key, flag, save); });

    std::string current = LevelRegistry::GetLevelName(LevelRegistry::get_CurrentLevel());
    SyncString(CurrentLevelKey, current, save);
    LevelRegistry::SetCurrentLevel(LevelRegistry::LevelIdFromSceneName(current));

    if (save) StorageFacade::Save();
}

void ProgressStore::SyncInt(const std::string& key, int& value, bool save) {
    if (save) {
        StorageFacade::SetInt(key, value);
    } else if (StorageFacade::HasKey(key)) {
        value = StorageFacade::GetInt(key);
    }
}

void ProgressStore::SyncString(const std::string& key, std::string& value, bool save) {
    if (save) {
        StorageFacade::SetString(key, value);
    } else if (StorageFacade::HasKey(key)) {
        value = StorageFacade::GetString(key);
    }
}

void ProgressStore::ResolveIntConflict(const std::string& key, int local, int cloud, int& result) {
    Log::Info(Format("Keeping the larger value of {}", key));
    result = std::max(local, cloud);
}

void ProgressStore::ResolveStringConflict(const std::string& key, const std::string& local,
                                          const std::optional<std::string>& cloud, std::string& result) {
    Log::Info(Format("Keeping \"{}\" over the cloud's \"{}\" for {}", local, cloud.value_or(""), key));
    result = local;
}

}  // namespace game
