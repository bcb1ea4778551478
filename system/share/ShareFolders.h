#pragma once

#include <span>
#include <string>
#include <string_view>

#include "system/share/ShareItem.h"

// Where what leaves the game ends up, all inside the data folder. Those that answer false have logged why.

namespace phone {

/// Adds "album/Photo-0001.png", or the next number that is free.
bool SaveToAlbum(const Picture& picture);

struct OutboxFile {
    std::string name;
    std::string bytes;
};

/// Stands in for handing something to another application: fills a new folder "outbox/<recipient>-0001".
bool PostToOutbox(std::string_view recipient, std::span<const OutboxFile> files);

/// In a temporary folder that is the game's own.
std::string TemporaryPath(std::string_view fileName);
bool WriteTemporaryFile(std::string_view fileName, std::string_view bytes);

}  // namespace phone
