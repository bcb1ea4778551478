/*
 * Writes pictures, outbox messages and temporary files to folders under the application's data
 * folder. File errors are logged and come back as false.
 */
#include "system/share/ShareFolders.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/storage/Files.h"

namespace phone {

using namespace engine;

namespace {

constexpr std::string_view kTemporaryFolder = "tmp";

// Folder creation belongs inside `write` too, since only a `FileError` thrown there is caught.
template <class Write>
bool Attempt(std::string_view what, Write write) {
    try {
        write();
        return true;
    } catch (const FileError& error) {
        Log::Error(Format("Cannot {}: {}", what, error.what()));
        return false;
    }
}

std::string MakeFolder(std::string_view name) {
    std::string folder = Format("{}/{}", Application::DataFolder(), name);
    Files::CreateFolder(folder);
    return folder;
}

// Tries 0001 first and takes the lowest free number, so with 0001 and 0003 present the result is
// 0002. Past 9999 the number just grows longer.
std::string FirstFreePath(const std::string& prefix, std::string_view suffix) {
    for (int number = 1;; ++number) {
        std::string path = Format("{}{:04}{}", prefix, number, suffix);
        if (!Files::Exists(path)) return path;
    }
}

}  // namespace

bool SaveToAlbum(const Picture& picture) {
    return Attempt("save to the album", [&] {
        Files::Write(FirstFreePath(MakeFolder("album") + "/Photo-", ".png"), picture.EncodeToPng());
    });
}

bool PostToOutbox(std::string_view recipient, std::span<const OutboxFile> files) {
    return Attempt("write to the outbox", [&] {
        // Each post gets a folder of its own, such as outbox/Document-0001, so files of the same
        // name in two posts do not clash.
        const std::string folder = FirstFreePath(Format("{}/{}-", MakeFolder("outbox"), recipient), "");
        Files::CreateFolder(folder);
        for (const OutboxFile& file : files) Files::Write(folder + "/" + file.name, file.bytes);
    });
}

std::string TemporaryPath(std::string_view fileName) {
    // Only builds the path; neither the folder nor the file need exist.
    return Format("{}/{}/{}", Application::DataFolder(), kTemporaryFolder, fileName);
}

bool WriteTemporaryFile(std::string_view fileName, std::string_view bytes) {
    return Attempt("write a temporary file", [&] {
        // The folder has to be there before the file is written.
        MakeFolder(kTemporaryFolder);
        Files::Write(TemporaryPath(fileName), bytes);
    });
}

}  // namespace phone
