/*
 * Keeps flags, numbers and texts by key and stores them as one JSON object. `Load` fills `values`
 * from the file and `Save` writes them back. `unread_` links the two: it is set when the file
 * could be neither read nor moved away, and `Save` then refuses to overwrite it. A missing file
 * counts as empty and does not block saving.
 */
#include "engine/core/storage/KeyValueFile.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::optional<KeyValueFile::Value> ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return std::nullopt;
    const auto number = json.get<double>();
    // The notation decides the type: 3 becomes an int, 3.0 a float. 3000000000 and 1e39 are
    // refused, as casting a number out of range is undefined.
    if (json.is_number_float()) {
        if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    } else if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

void KeyValueFile::Load() {
    values.clear();
    unread_ = false;
    std::optional<std::string> bytes;
    try {
        bytes = Files::Read(path_);
    } catch (const FileError& error) {
        unread_ = true;
        Log::Error(error.what());
    }
    if (!bytes) return;

    const Json json = Json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    // Broken JSON, an empty file included, parses to a discarded value and ends here too.
    if (!json.is_object()) return SetAside("it is not a JSON object");
    for (const auto& entry : json.items()) {
        const std::optional<Value> value = ToValue(entry.value());
        // One bad entry rejects the whole file; `SetAside` also drops the entries already read.
        if (!value) return SetAside(Format("'{}' holds no flag, text or number in range", entry.key()));
        values.emplace(entry.key(), *value);
    }
}

void KeyValueFile::SetAside(const std::string& reason) {
    values.clear();
    std::string aside = path_ + ".damaged";
    // Goes on to .damaged2, .damaged3 and so on, since a rename would replace an earlier copy.
    for (int number = 2; Files::Exists(aside); ++number) aside = Format("{}.damaged{}", path_, number);
    unread_ = std::rename(path_.c_str(), aside.c_str()) != 0;
    if (unread_) {
        Log::Error(Format("{} is damaged ({}) and cannot be set aside", path_, reason));
    } else {
        Log::Warning(Format("{} is damaged ({}); it has been set aside as {}", path_, reason, aside));
    }
}

bool KeyValueFile::Save() {
    if (unread_) {
        Log::Error(Format("Not saving {}: what it holds could not be read", path_));
        return false;
    }
    Json json = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    try {
        // `replace` substitutes invalid UTF-8, which would otherwise throw a JSON error that the
        // catch below does not take.
        Files::Write(path_, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
        return true;
    } catch (const FileError& error) {
        Log::Error(Format("Saving {} failed: {}", path_, error.what()));
        return false;
    }
}

}  // namespace engine
