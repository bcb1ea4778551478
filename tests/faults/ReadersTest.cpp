#include "tests/faults/Readers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/storage/Files.h"
#include "tests/support/Paths.h"

namespace test {
namespace {

// The inputs are the fuzzer's seeds and whatever it has found. They fail by crashing, hanging or upsetting a sanitizer.
TEST(Readers, SurviveTheirKeptInputs) {
    for (const Reader& reader : Readers()) {
        const std::filesystem::path folder =
            std::filesystem::path(RepositoryFolder()) / "tests/faults/inputs" / reader.name;
        ASSERT_FALSE(std::filesystem::is_empty(folder));
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_NO_THROW(reader.feed(engine::Files::Read(file.path()).value())) << file.path();
        }
    }
}

}  // namespace
}  // namespace test
