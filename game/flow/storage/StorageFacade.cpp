/*
 * Serves integers and strings from the device preferences and mirrors each write to a cloud
 * key-value store. What the cloud holds becomes visible to readers only through Merge, which
 * synchronizes, walks the cloud's keys, lets the registered handlers settle differences and writes
 * the outcome to both stores. The backend and both handler lists live in one shared FacadeState
 * slot.
 */
#include "game/flow/storage/StorageFacade.h"

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/storage/Preferences.h"
#include "game/flow/storage/KeyValueBackend.h"
#include "game/flow/storage/ProgressStore.h"

namespace game {

using namespace engine;

namespace {

struct FacadeState {
    std::unique_ptr<KeyValueBackend> backend;
    std::vector<IntConflictHandler> IntConflict;
    std::vector<StringConflictHandler> StringConflict;
};

KeyValueBackend& Backend() {
    std::unique_ptr<KeyValueBackend>& backend = Slot<FacadeState>().backend;
    // Created on first need by a write, save, clear or merge; plain reads never get here.
    if (!backend) {
        Log::Info(Format("Creating the cloud backend on {}", Application::Platform()));
        backend = std::make_unique<CloudKeyValueBackend>();
    }
    return *backend;
}

// With local 3, cloud 5 and no handlers, the result stays 3 and overwrites the cloud's 5. A
// handler that sets the result to 5 puts 5 into both stores.
void MergeInt(const std::string& key) {
    const int cloud = Backend().GetInt(key);
    const int local = StorageFacade::GetInt(key);
    if (cloud == local) return;

    int result = local;
    // Walks a copy, so a handler may add or remove handlers without invalidating the loop. They
    // run in order of registration, and each receives the result left by the one before.
    for (const IntConflictHandler handler : std::vector(Slot<FacadeState>().IntConflict))
        handler(key, local, cloud, result);
    Log::Info(Format("Merged {}: local {} and cloud {} give {}", key, local, cloud, result));
    StorageFacade::SetInt(key, result);
}

void MergeString(const std::string& key) {
    const std::optional<std::string> cloud = Backend().GetString(key);
    const std::string local = StorageFacade::GetString(key);
    // An absent cloud string never equals the local one, not even an empty local one, so that case
    // goes to the handlers as well.
    if (cloud == local) return;

    std::string result = local;
    for (const StringConflictHandler handler : std::vector(Slot<FacadeState>().StringConflict)) {
        handler(key, local, cloud, result);
    }
    Log::Info(Format("Merged {}: local \"{}\" and cloud \"{}\" give \"{}\"", key, local, cloud.value_or(""), result));
    StorageFacade::SetString(key, result);
}

}  // namespace

bool StorageFacade::HasKey(const std::string& key) { return Preferences::HasKey(key); }
int StorageFacade::GetInt(const std::string& key) { return Preferences::GetInt(key); }
std::string StorageFacade::GetString(const std::string& key) { return Preferences::GetString(key); }

void StorageFacade::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    Backend().SetInt(key, value);
}

void StorageFacade::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
    Backend().SetString(key, value);
}

void StorageFacade::Save() {
    Preferences::Save();
    Backend().Synchronize();
}

// Local preferences stay as they are, so reads still give the old values, and a later write puts
// its key back into the cloud.
void StorageFacade::ClearCloud() {
    Log::Info("Clearing the cloud store");
    Backend().RemoveAll();
}

void StorageFacade::Merge(bool save) {
    Backend().Synchronize();
    const int count = Backend().KeyCount();
    Log::Info(Format("Merging {} keys from the cloud", count));
    for (int index = 0; index < count; ++index) {
        const std::optional<std::string> key = Backend().KeyAt(index);
        if (!key) continue;
        if (*key == ProgressStore::CurrentLevelKey) {
            MergeString(*key);
        } else {
            MergeInt(*key);
        }
    }
    // Without this, the merged values are set in both stores, but neither the preferences are
    // saved nor the cloud synchronized again.
    if (save) Save();
}

void StorageFacade::add_IntConflict(IntConflictHandler handler) { Slot<FacadeState>().IntConflict.push_back(handler); }

void StorageFacade::remove_IntConflict(IntConflictHandler handler) {
    // Removes all equal entries, so a handler added twice is gone after one call; an unknown one
    // changes nothing.
    std::erase(Slot<FacadeState>().IntConflict, handler);
}

void StorageFacade::add_StringConflict(StringConflictHandler handler) {
    Slot<FacadeState>().StringConflict.push_back(handler);
}

void StorageFacade::remove_StringConflict(StringConflictHandler handler) {
    std::erase(Slot<FacadeState>().StringConflict, handler);
}

}  // namespace game
