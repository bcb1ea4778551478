/*
 * Gives the game a key-value store backed by the phone's cloud service. Reads go through `Find`,
 * which checks that there is a store and that the value has the wanted type. Writes leave
 * synchronizing to the caller, except that `SharedStorage_RemoveAllKeys` does it itself.
 */
#include "native/storage/SharedStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/math/Mathf.h"
#include "native/TextBuffer.h"
#include "system/Services.h"

using namespace engine;

namespace native {
namespace {

phone::CloudStore& Store() { return *phone::Services::Get().Cloud; }

/// The bridge's state. Whether there is a store is decided once, at the first call.
class SharedStorageIOS {
public:
    static SharedStorageIOS& Shared() { return Slot<SharedStorageIOS>(); }

    bool isAvailable() const { return _isAvailable; }
    // Keys and string values share this buffer, so each returned text lasts until the next one,
    // and a text over 255 bytes comes back cut.
    const char* Return(std::string_view text) { return buffer_.Hold(text); }

private:
    bool _isAvailable = Store().IsAvailable();
    TextBuffer buffer_;
};

bool IsAvailable() { return SharedStorageIOS::Shared().isAvailable(); }

template <class T>
std::optional<T> Find(const char* key) {
    const std::optional<phone::StoredValue> value = IsAvailable() ? Store().Get(key) : std::nullopt;
    // A value of another type counts as missing; nothing is converted here.
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(*value);
}

}  // namespace
}  // namespace native

using namespace native;

int SharedStorage_GetKeyCount() { return IsAvailable() ? Count(Store().Keys()) : 0; }

const char* SharedStorage_GetKeyAtIndex(int index) {
    const std::vector<std::string> keys = Store().Keys();
    // The range is checked before `At` is used. An empty key gives null, just like an index out of
    // range.
    if (index < 0 || index >= Count(keys) || At(keys, index).empty()) return nullptr;
    return SharedStorageIOS::Shared().Return(At(keys, index));
}

bool SharedStorage_HasKey(const char* key) { return IsAvailable() && Store().Get(key).has_value(); }

// Tries whole number, real number and then truth value, so a stored true reads as 1. A missing key
// or a text reads as 0; `SharedStorage_HasKey` tells a missing key from a stored 0.
int SharedStorage_GetInt(const char* key) {
    if (const std::optional<int> whole = Find<int>(key)) return *whole;
    if (const std::optional<float> real = Find<float>(key)) return Mathf::ToInt(*real);
    return Find<bool>(key).value_or(false) ? 1 : 0;
}

void SharedStorage_SetInt(const char* key, int value) {
    if (!IsAvailable()) return;
    Store().Set(key, value);
    // Reads the value back through the public getter; a mismatch is logged and not retried.
    if (SharedStorage_GetInt(key) != value) {
        Log::Error(Format("The check \"check == _value\" failed in SharedStorage_SetInt for {}", key));
    }
}

const char* SharedStorage_GetString(const char* key) {
    const std::optional<std::string> text = Find<std::string>(key);
    return text ? SharedStorageIOS::Shared().Return(*text) : nullptr;
}

void SharedStorage_SetString(const char* key, const char* value) {
    if (IsAvailable()) Store().Set(key, std::string(value));
}

void SharedStorage_Synchronize() {
    if (IsAvailable() && !Store().Synchronize()) Log::Warning("Failed to synch SharedStorage");
}

void SharedStorage_RemoveAllKeys() {
    if (!IsAvailable()) return;
    for (const std::string& key : Store().Keys()) Store().Remove(key);
    // Synchronized once after the loop, not once for each key.
    SharedStorage_Synchronize();
}
