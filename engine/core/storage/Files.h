#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// File access. Failures throw `FileError`, naming the path and the reason.
namespace engine::Files {

bool Exists(const std::string& path);
/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
void CreateFolder(const std::string& path);
/// Does nothing when there is no such file.
void Remove(const std::string& path);
/// Creates or replaces the file so that, whenever the process or the machine stops, it holds all of the old bytes or
/// all of the new. Its folder must exist.
void Write(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

/// In an engine slot: lets a test make one step of `Write` fail.
struct WriteFault {
    std::optional<WriteStep> step;
};

}  // namespace engine::Files
