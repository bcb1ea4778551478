/*
 * Copies a text into a fixed array, backing off from the cut while it would split a UTF-8
 * character.
 */
#include "native/TextBuffer.h"

#include <algorithm>

namespace native {

const char* TextBuffer::Hold(std::string_view text) {
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    // One byte stays free for the terminator.
    std::size_t length = std::min(text.size(), bytes_.size() - 1);
    while (length > 0 && length < text.size() && continuesCharacter(text[length])) --length;
    text.copy(bytes_.data(), length);
    bytes_[length] = '\0';
    return bytes_.data();
}

}  // namespace native
