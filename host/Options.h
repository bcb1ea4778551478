#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

/// What the command line says. An empty text was not given.
struct Options {
    std::string contentFolder;
    std::string dataFolder;
    std::string cloudFolder;
    std::string scene;
    std::vector<std::string> extraPrefabs;
    int screenWidth = 768;
    int screenHeight = 1024;
    std::string language;
    bool debug = false;
    bool headless = false;
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;
    std::string inputFile;
    std::string screenshotFile;
    std::vector<std::string> prints;
};

/// Fills `options`. Answers the exit status instead when the program is not to run: after the help, the version or a
/// message about bad usage.
std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& version, Options& options);

}  // namespace host
