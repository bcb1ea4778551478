#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// A flat JSON object on disk. Nothing is ever overwritten unread: a damaged file is reported and set aside under
/// another name, and one that can be neither read nor moved is never saved to.
class KeyValueFile {
public:
    using Value = std::variant<bool, int, float, std::string>;

    explicit KeyValueFile(std::string path) : path_(std::move(path)) {}

    /// Replaces `values` with the file's; a missing or damaged file gives none.
    void Load();
    /// False, and a logged error, when it fails; the old file is then still whole.
    bool Save();

    /// Null when the key is missing or holds another type.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    }

    std::map<std::string, Value, std::less<>> values;

private:
    void SetAside(const std::string& reason);

    std::string path_;
    bool unread_ = false;
};

}  // namespace engine
