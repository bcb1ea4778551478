#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/storage/KeyValueFile.h"
#include "system/Stores.h"

namespace phone {

/// A cloud that is the file `store.json` in a folder, which several processes may share. Each sends only the keys that
/// it has changed. It is unavailable when the folder cannot be made.
class FolderCloudStore final : public CloudStore {
public:
    explicit FolderCloudStore(std::string folder);
    /// Sends what is still waiting, as a phone would in its own time.
    ~FolderCloudStore() override;

    bool IsAvailable() const override { return available_; }
    std::vector<std::string> Keys() const override;
    std::optional<StoredValue> Get(const std::string& key) const override;
    void Set(const std::string& key, StoredValue value) override;
    void Remove(const std::string& key) override;
    bool Synchronize() override;

private:
    std::string folder_;
    engine::KeyValueFile file_;                                  ///< as last fetched, with the changes on top
    std::map<std::string, std::optional<StoredValue>> changes_;  ///< not yet sent; nothing is a removal
    bool available_ = false;
};

/// User defaults in a flat JSON file, which the player edits and the game only reads.
class FileUserDefaults final : public UserDefaults {
public:
    explicit FileUserDefaults(std::string path) : file_(std::move(path)) {}

    bool GetBool(const std::string& key) override;

private:
    engine::KeyValueFile file_;
};

}  // namespace phone
