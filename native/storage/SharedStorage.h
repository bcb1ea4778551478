#pragma once

// The bridge to the cloud key-value store. Without a store, reads find nothing and writes are ignored. Texts are UTF-8
// and no argument may be null. A returned text is cut to 255 bytes, and lasts until the next is returned.
extern "C" {

int SharedStorage_GetKeyCount();
/// Null when no key has that index. The order holds while no key is added or removed.
const char* SharedStorage_GetKeyAtIndex(int index);
bool SharedStorage_HasKey(const char* key);
/// 0 unless the key holds a number.
int SharedStorage_GetInt(const char* key);
void SharedStorage_SetInt(const char* key, int value);
/// Null unless the key holds a text.
const char* SharedStorage_GetString(const char* key);
void SharedStorage_SetString(const char* key, const char* value);
void SharedStorage_Synchronize();
void SharedStorage_RemoveAllKeys();
}
