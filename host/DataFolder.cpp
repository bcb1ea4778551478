/*
 * Settles where data is kept: in the folder that the options name, else in a temporary one for a
 * headless run, else in the user's own data folder. The constructor creates it, and the destructor
 * deletes it only if it is temporary.
 */
#include "host/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/core/storage/Files.h"
#include "host/Options.h"

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path PlayersFolder() {
    // An empty variable counts as unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return fs::path(dataHome) / "sightline";
    const char* home = std::getenv("HOME");
    if (!home) throw engine::FileError("HOME is not set: name a data folder with --data");
    return fs::path(home) / ".local/share/sightline";
}

}  // namespace

DataFolder::DataFolder(const Options& options) : isTemporary_(options.dataFolder.empty() && options.headless) {
    if (isTemporary_) {
        path_ = fs::temp_directory_path() / "sightline-XXXXXX";
        // `mkdtemp` fills in the X's inside `path_` itself, which then holds the real name.
        if (!mkdtemp(path_.data())) throw engine::FileError("cannot create the temporary folder " + path_);
    } else {
        path_ = fs::absolute(options.dataFolder.empty() ? PlayersFolder() : fs::path(options.dataFolder));
        engine::Files::CreateFolder(path_);
    }
}

DataFolder::~DataFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    if (isTemporary_) fs::remove_all(path_, ignored);
}

}  // namespace host
