#pragma once

#include <optional>
#include <string>

namespace game {

/// Keeps the level registry's progress in the preferences and the cloud.
class ProgressStore {
public:
    static constexpr const char* CurrentLevelKey = "CurrentLevel";

    /// Only `get_Instance` should make one.
    ProgressStore();
    static ProgressStore& get_Instance();

    /// Progress only grows, so the larger number wins.
    static void ResolveIntConflict(const std::string& key, int local, int cloud, int& result);
    /// Each device keeps its own place.
    static void ResolveStringConflict(const std::string& key, const std::string& local,
                                      const std::optional<std::string>& cloud, std::string& result);
    /// Writes `value`, or else reads it when the key is there.
    static void SyncInt(const std::string& key, int& value, bool save);
    static void SyncString(const std::string& key, std::string& value, bool save);

    bool get_IsInitialized() const { return IsInitialized; }
    /// Merges with the cloud and loads the records, the first time.
    void Init();
    /// Takes in what other devices have earned, then writes everything.
    void Save();
    void SaveWithoutMerge();
    /// Forgets all progress and every other preference, here and in the cloud.
    void ResetAll();
    /// Writes the records to the stores, or reads them from the local one.
    void Sync(bool save);

private:
    bool IsInitialized = false;
};

}  // namespace game
