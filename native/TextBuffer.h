#pragma once

#include <array>
#include <string_view>

namespace native {

/// Where a bridge keeps a text that it has returned to the game, until the next one takes its place.
class TextBuffer {
public:
    /// Copies UTF-8 text, cut to whole characters in at most 255 bytes, and terminates it.
    const char* Hold(std::string_view text);

private:
    std::array<char, 256> bytes_{};
};

}  // namespace native
