/*
 * Wraps POSIX file calls and turns their failures into `FileError`. `OpenFile` owns a descriptor
 * for the length of one operation and has the loops that finish partial or interrupted reads and
 * writes. `Write` fills a temporary file and renames it over the target, while `Append` works on
 * the file itself, so a failure there can leave part of the bytes.
 */
#include "engine/core/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/core/Slot.h"
#include "engine/core/text/Format.h"

namespace engine {
namespace {

void Check(bool succeeded, std::string_view action, const std::string& path) {
    if (!succeeded) throw FileError(Format("cannot {} {}: {}", action, path, std::strerror(errno)));
}

void Reach(Files::WriteStep step, const std::string& path) {
    if (Slot<Files::WriteFault>().step == step) throw FileError(Format("cannot write {}: {} failed", path, step));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        Check(descriptor_ >= 0, "open", path);
    }
    ~OpenFile() { close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        struct stat status {};
        Check(fstat(descriptor_, &status) == 0, "read", path_);
        if (!S_ISREG(status.st_mode)) throw FileError(Format("cannot read {}: it is not a plain file", path_));
        std::string bytes;
        char block[1 << 14];
        // 0 is the end of the file; -1 with EINTR means that a signal cut in, and the read is
        // repeated.
        while (const ssize_t count = read(descriptor_, block, sizeof block)) {
            Check(count > 0 || errno == EINTR, "read", path_);
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            Check(count >= 0 || errno == EINTR, "write", path_);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Sync() const { Check(fsync(descriptor_) == 0, "sync", path_); }

private:
    std::string path_;
    int descriptor_;
};

}  // namespace

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path) {
    // Only a missing file or folder counts as absent. After another error, such as denied access,
    // the open below goes ahead and reports the reason.
    if (!Exists(path) && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe, which `ReadAll`
    // then refuses.
    return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll();
}

void Files::CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw FileError(Format("cannot create the folder {}: {}", path, error.message()));
}

void Files::Remove(const std::string& path) { Check(unlink(path.c_str()) == 0 || errno == ENOENT, "remove", path); }

void Files::Write(const std::string& path, std::string_view bytes) {
    // Beside the target, as a rename cannot cross file systems; the process id keeps two processes
    // apart.
    const std::string temporary = Format("{}.{}.tmp", path, getpid());
    try {
        Reach(WriteStep::Create, path);
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        Reach(WriteStep::Write, path);
        file.WriteAll(bytes);
        // The bytes must be on disk before the rename, or a power cut could leave the final name
        // on unfinished content.
        Reach(WriteStep::Sync, path);
        file.Sync();
        Reach(WriteStep::Rename, path);
        Check(rename(temporary.c_str(), path.c_str()) == 0, "replace", path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    // The new file is already in place here: a failure is still thrown, but the old bytes are
    // gone.
    Reach(WriteStep::SyncFolder, path);
    // Makes the rename itself last; `absolute` supplies the folder for a bare file name.
    OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void Files::Append(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

}  // namespace engine
