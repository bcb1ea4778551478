#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/mechanisms/touch/TouchRecord.h"

namespace game {

/// A touch as it was at one moment.
struct TouchRecordingEntry {
    static void Describe(engine::TypeBuilder<TouchRecordingEntry>& type);

    TouchRecord Touch;
    float Time = 0;  ///< game time since the program started
};

/// A recording as it is kept: an XML document.
struct TouchRecordingFile {
    /// Nothing when the root is not a recording's. Malformed text or an absurd number throws `ContentError`.
    static std::optional<TouchRecordingFile> FromText(std::string_view text, std::string_view fileName = "recording");
    static std::optional<TouchRecordingFile> Load(const std::string& path);

    std::string ToText() const;
    void Save(const std::string& path) const;

    std::vector<TouchRecordingEntry> Touches;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

}  // namespace game
