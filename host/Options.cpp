/*
 * Declares the command line with CLI11 and turns it into Options or an exit status. The options
 * are bound by reference, so parsing writes straight into the caller's struct, and a member whose
 * option is not given keeps its initial value. The small checkers above ParseOptions reject
 * malformed text during the parse, and their messages take the same way out as CLI11's own.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/text/Text.h"

namespace host {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

// An unreadable side becomes 0 and fails the test for the smallest side. "768" alone would pass
// for 768 by 768, since front and back are then the same text, so the number of sides is tested
// too.
void ReadScreenSize(const std::string& text, Options& options) {
    const std::vector<std::string> sides = engine::Text::Split(text, 'x');
    options.screenWidth = engine::Text::ParseInt(sides.front()).value_or(0);
    options.screenHeight = engine::Text::ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.screenWidth, options.screenHeight);
    if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
        throw CLI::ValidationError("--screen", "expected WxH, each side from 16 to 8192, such as 768x1024");
    }
}

// To CLI11 an empty answer means that the text is valid, and any other is the error message.
// ":Lock.state" and "Door:" fail, as both sides of the colon need at least one character.
std::string CheckPrint(const std::string& text) {
    const std::size_t colon = text.find(':');
    const bool fits = colon != std::string::npos && colon > 0 && colon + 1 < text.size();
    return fits ? "" : "expected OBJECT:Component.member.path";
}

// Digits only, so "-1", "+5" and "1.5" are refused. How large the number is does not matter here.
std::string CheckWholeNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos
               ? ""
               : "expected a whole number, 0 or more";
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& version, Options& options) {
    CLI::App app("Sightline: a puzzle game in which paths are joined by what the camera sees.", "sightline");
    app.set_version_flag("--version", "sightline " + version);
    app.add_option("--content", options.contentFolder, "The content folder")->type_name("DIR");
    app.add_option("--data", options.dataFolder,
                   "Where saves and the log go (default: $XDG_DATA_HOME/sightline; a temporary folder when headless)")
        ->type_name("DIR");
    app.add_option("--cloud", options.cloudFolder, "The cloud store's folder (default: cloud/ in the data folder)")
        ->type_name("DIR");
    app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    // An option that fills a vector would otherwise take all the words that follow it. This one
    // takes one word each time, so two prefabs need "--with A --with B".
    app.add_option("--with", options.extraPrefabs, "Add a prefab to the first scene before it wakes")
        ->type_name("PREFAB")
        ->allow_extra_args(false);
    // The callback runs inside parse, so the ValidationError it throws ends up in the catch below.
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { ReadScreenSize(text, options); },
           "The screen's size in pixels (default: 768x1024)")
        ->type_name("WxH");
    app.add_option("--language", options.language,
                   "The device's language (default: the desktop's; English when headless)")
        ->type_name("CODE");
    app.add_flag("--debug", options.debug, "Debug menu, gizmos, and the whole log on standard error");
    app.add_flag("--headless", options.headless, "No window or sound; frames of 1/60 s, as fast as they go");
    app.add_option("--frames", options.frames, "Stop after this many frames")->type_name("N")->check(CheckWholeNumber);
    app.add_option("--seed", options.seed, "Seed of the random numbers (default when headless: 0)")
        ->type_name("N")
        ->check(CheckWholeNumber);
    app.add_option("--input", options.inputFile, "Fingers from a file, a line each: FRAME FINGER down|move|up X Y")
        ->type_name("FILE");
    app.add_option("--screenshot", options.screenshotFile, "Write the last frame as a PNG")->type_name("FILE");
    app.add_option("--print", options.prints, "Print a value as JSON after the last frame")
        ->type_name("OBJECT:Component.member")
        ->check(CheckPrint)
        ->allow_extra_args(false);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit prints the help, the version or the error, and answers 0 for the first two. CLI11's
        // various error codes all become kExitBadUsage.
        return app.exit(error) == 0 ? kExitSuccess : kExitBadUsage;
    }
    return std::nullopt;
}

}  // namespace host
