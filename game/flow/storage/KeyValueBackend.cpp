/*
 * Forwards each operation to the C functions of the native storage bridge, turning strings into C
 * strings on the way in and copying them on the way out.
 */
#include "game/flow/storage/KeyValueBackend.h"

#include "native/storage/SharedStorage.h"

namespace game {

namespace {

/// The bridge reuses its buffer with the next call.
std::optional<std::string> Copy(const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; }

}  // namespace

int CloudKeyValueBackend::KeyCount() { return SharedStorage_GetKeyCount(); }
bool CloudKeyValueBackend::HasKey(const std::string& key) { return SharedStorage_HasKey(key.c_str()); }
std::optional<std::string> CloudKeyValueBackend::KeyAt(int index) { return Copy(SharedStorage_GetKeyAtIndex(index)); }
void CloudKeyValueBackend::SetInt(const std::string& key, int value) { SharedStorage_SetInt(key.c_str(), value); }
// A plain number cannot say that the key is missing, as the empty optional of `GetString` can;
// `HasKey` answers that.
int CloudKeyValueBackend::GetInt(const std::string& key) { return SharedStorage_GetInt(key.c_str()); }

void CloudKeyValueBackend::SetString(const std::string& key, const std::string& value) {
    // No length is passed, so a value with an embedded NUL is cut off there.
    SharedStorage_SetString(key.c_str(), value.c_str());
}

std::optional<std::string> CloudKeyValueBackend::GetString(const std::string& key) {
    return Copy(SharedStorage_GetString(key.c_str()));
}

void CloudKeyValueBackend::Synchronize() { SharedStorage_Synchronize(); }
void CloudKeyValueBackend::RemoveAll() { SharedStorage_RemoveAllKeys(); }

}  // namespace game
