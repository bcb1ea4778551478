#pragma once

#include <string>

namespace host {

struct Options;

/// The folder that a run writes to. A headless run that names none gets a temporary one, which goes with this object.
class DataFolder {
public:
    /// Throws `engine::FileError` when the folder cannot be made.
    explicit DataFolder(const Options& options);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool isTemporary_;
};

}  // namespace host
