/*
 * Serves the preferences from one key-value file held in memory, which is read when its object is
 * made. Getters look a key up and hand back the fallback when it is missing or of another type.
 * Setters change memory and raise a flag, and Save writes the file out if that flag is up.
 */
#include "engine/core/storage/Preferences.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/storage/KeyValueFile.h"

namespace engine {
namespace {

struct PreferenceFile : KeyValueFile {
    PreferenceFile() : KeyValueFile(Application::DataFolder() + "/preferences.json") { Load(); }

    bool changed = false;
};

template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = Slot<PreferenceFile>().Find<T>(key);
    return value ? *value : fallback;
}

template <class T>
void Set(std::string_view key, T value) {
    PreferenceFile& file = Slot<PreferenceFile>();
    // The type counts as well as the value: an int 3 set over a float 3 finds no int here and
    // replaces the entry. An equal value leaves the flag down and spares a write.
    if (const T* old = file.Find<T>(key); old && *old == value) return;
    file.values.insert_or_assign(std::string(key), std::move(value));
    file.changed = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Slot<PreferenceFile>().values.contains(key); }
int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no spelling for NaN or infinity, so these leave the stored value as it was.
    if (std::isfinite(value)) {
        Set(key, value);
    } else {
        Log::Error(Format("Refused {} for the preference {}", value, key));
    }
}

void Preferences::DeleteAll() {
    PreferenceFile& file = Slot<PreferenceFile>();
    file.values.clear();
    file.changed = true;
}

void Preferences::Save() {
    PreferenceFile& file = Slot<PreferenceFile>();
    // A failed write keeps the flag up, so the next call tries again.
    if (file.changed) file.changed = !file.Save();
}

}  // namespace engine
