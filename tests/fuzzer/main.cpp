// libFuzzer's entry point; tools/fuzz builds and runs it.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "tests/faults/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const char* const name = std::getenv("SIGHTLINE_READER");
    const auto readers = test::Readers();
    // The null check comes first because a string_view must not be compared with a null pointer;
    // with the variable unset no reader matches, and the abort ends the run at its first input.
    const auto reader = std::find_if(readers.begin(), readers.end(),
                                     [](const test::Reader& each) { return name && each.name == name; });
    if (reader == readers.end()) std::abort();
    reader->feed({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
