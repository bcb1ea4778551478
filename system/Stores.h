#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace phone {

using StoredValue = std::variant<bool, int, float, std::string>;

/// The key-value store that a player's devices share. Reads and writes go to this device's copy of it.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    virtual bool IsAvailable() const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::optional<StoredValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, StoredValue value) = 0;
    virtual void Remove(const std::string& key) = 0;
    /// Sends this device's changes and fetches the others'. When it fails, the changes wait for the next time.
    virtual bool Synchronize() = 0;
};

/// What the player has chosen for the game in the phone's own settings.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    /// False when there is no such key.
    virtual bool GetBool(const std::string& key) = 0;
};

}  // namespace phone
