#pragma once

#include <optional>
#include <string>

namespace game {

/// Settles a key on which the two stores differ. `result` arrives holding the local value.
using IntConflictHandler = void (*)(const std::string& key, int local, int cloud, int& result);
using StringConflictHandler = void (*)(const std::string& key, const std::string& local,
                                       const std::optional<std::string>& cloud, std::string& result);

/// Preferences that follow the player between devices: reads are local, writes go to the cloud too.
class StorageFacade {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key);
    static std::string GetString(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);

    static void Save();
    static void ClearCloud();
    /// Brings both stores to one value for each key that the cloud has. All but the current level count as integers.
    static void Merge(bool save);

    static void add_IntConflict(IntConflictHandler handler);
    static void remove_IntConflict(IntConflictHandler handler);
    static void add_StringConflict(StringConflictHandler handler);
    static void remove_StringConflict(StringConflictHandler handler);
};

}  // namespace game
