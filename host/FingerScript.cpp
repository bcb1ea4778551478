/*
 * Parses a whole input script up front, so that a faulty line fails in the constructor, and later
 * posts the events to the engine's input as their frames come. The constructor leaves lines_
 * sorted by frame, which lets PostUpTo walk it once with next_ and post each event a single time.
 */
#include "host/FingerScript.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Text.h"
#include "engine/input/Input.h"

namespace host {

using namespace engine;

namespace {

constexpr float kFarthestPixel = 1e6f;

std::optional<InputEvent> ReadEvent(const std::vector<std::string>& words) {
    if (words.size() != 5) return std::nullopt;
    const std::optional<int> finger = Text::ParseInt(words[1]);
    const std::optional<float> x = Text::ParseFloat(words[3]);
    const std::optional<float> y = Text::ParseFloat(words[4]);
    // An unreadable finger counts as -1 and fails like a negative one. The coordinates are
    // dereferenced only once both are known to be there.
    if (finger.value_or(-1) < 0 || !x || !y || std::max(std::abs(*x), std::abs(*y)) > kFarthestPixel)
        return std::nullopt;
    if (words[2] == "down") return InputEvent::FingerDown(*finger, {*x, *y});
    if (words[2] == "move") return InputEvent::FingerMove(*finger, {*x, *y});
    if (words[2] == "up") return InputEvent::FingerUp(*finger, {*x, *y});
    return std::nullopt;
}

}  // namespace

FingerScript::FingerScript(std::string_view text, std::string_view fileName) {
    int number = 0;
    for (const std::string& line : Text::Split(text, '\n')) {
        ++number;
        // Without a '#', find gives npos and the whole line stays.
        std::istringstream stream(line.substr(0, line.find('#')));
        const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
        if (words.empty()) continue;
        const int frame = Text::ParseInt(words[0]).value_or(0);
        const std::optional<InputEvent> event = ReadEvent(words);
        if (frame < 1 || !event) {
            throw ContentError(
                Format("{}:{}: expected FRAME FINGER down|move|up X Y, with frames from 1", fileName, number));
        }
        lines_.push_back({frame, *event});
    }
    // Stable, so a down and an up of the same frame keep the order of their lines.
    std::ranges::stable_sort(lines_, {}, &Line::frame);
}

void FingerScript::PostUpTo(int frame) {
    for (; next_ < lines_.size() && lines_[next_].frame <= frame; ++next_) Input::Post(lines_[next_].event);
}

}  // namespace host
