#pragma once

#include <string>
#include <string_view>

/// The player's local key-value store, `preferences.json`. A key of another type reads as the default. Changes reach
/// the disk with `Save`, on a pause and on quitting.
namespace engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteAll();
void Save();

}  // namespace engine::Preferences
