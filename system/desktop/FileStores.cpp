/*
 * Keeps the cloud store and the user defaults in files. The cloud store answers reads from memory
 * and notes each change in a list as well. Synchronizing takes the folder's lock, loads the file,
 * lays the noted changes over it and saves the result.
 */
#include "system/desktop/FileStores.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/core/storage/Files.h"

namespace phone {

using namespace engine;

namespace {

/// Keeps other processes out of a folder. The system lets go of it should this one die.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ < 0) return;
        do {
            // A signal can interrupt the wait for the lock, which is no refusal, so it tries
            // again.
            held_ = flock(descriptor_, LOCK_EX) == 0;
        } while (!held_ && errno == EINTR);
    }
    ~FolderLock() {
        // Closing the descriptor also releases the lock.
        if (descriptor_ >= 0) close(descriptor_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool IsHeld() const { return held_; }

private:
    int descriptor_;
    bool held_ = false;
};

}  // namespace

// `file_` takes its path from `folder_`, so `folder_` must stay declared before it.
FolderCloudStore::FolderCloudStore(std::string folder) : folder_(std::move(folder)), file_(folder_ + "/store.json") {
    try {
        Files::CreateFolder(folder_);
    } catch (const FileError& error) {
        Log::Warning(Format("The cloud is not available, so saves stay on this device: {}", error.what()));
        return;
    }
    available_ = true;
    Synchronize();
}

FolderCloudStore::~FolderCloudStore() {
    if (!changes_.empty()) Synchronize();
}

std::vector<std::string> FolderCloudStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : file_.values) keys.push_back(key);
    return keys;
}

std::optional<StoredValue> FolderCloudStore::Get(const std::string& key) const {
    const auto found = file_.values.find(key);
    if (found == file_.values.end()) return std::nullopt;
    return found->second;
}

void FolderCloudStore::Set(const std::string& key, StoredValue value) {
    // Writing back what was read is no change, and must not undo what another device has sent since.
    if (Get(key) == value) return;
    file_.values[key] = value;
    changes_[key] = std::move(value);
}

void FolderCloudStore::Remove(const std::string& key) {
    file_.values.erase(key);
    // Noted even if the key is unknown here, since another device may have sent it meanwhile.
    changes_[key] = std::nullopt;
}

bool FolderCloudStore::Synchronize() {
    if (!available_) return false;
    // Held from loading to saving, or a change saved by another process in between would be
    // overwritten.
    const FolderLock lock(folder_);
    if (!lock.IsHeld()) return false;

    file_.Load();
    if (changes_.empty()) return true;
    // If this process has set a to 2 and another has saved b as 5, the file ends up with both.
    for (const auto& [key, value] : changes_) {
        if (value) {
            file_.values[key] = *value;
        } else {
            file_.values.erase(key);
        }
    }
    if (!file_.Save()) return false;
    // Reached only after a successful save; until then the changes stay noted for the next
    // attempt.
    changes_.clear();
    return true;
}

bool FileUserDefaults::GetBool(const std::string& key) {
    // Loaded at each call, so an edit to the file counts without a restart.
    file_.Load();
    // Accepts true, a whole number other than 0, or the exact text "true"; anything else is false.
    if (const bool* flag = file_.Find<bool>(key)) return *flag;
    if (const int* number = file_.Find<int>(key)) return *number != 0;
    const std::string* text = file_.Find<std::string>(key);
    return text && *text == "true";
}

}  // namespace phone
