#pragma once

#include <span>
#include <string_view>

namespace test {

/// Something in the game that reads bytes from outside. Whatever they are, `feed` may log errors, but must come back.
struct Reader {
    std::string_view name;  ///< also of its folder in tests/faults/inputs
    void (*feed)(std::string_view bytes);
};

std::span<const Reader> Readers();

}  // namespace test
