/*
 * Turns a touch recording into an XML document and back. Loading goes from the file's text through
 * a parsed tree to one entry for each child of Touches, and the numbers pass a range check on the
 * way in. Saving goes the other way by filling text templates. The two directions share no
 * description of the format beyond the root's name, so an element that is renamed or added in one
 * has to change in the other too.
 */
#include "game/devtools/recording/TouchRecordingFile.h"

#include "engine/Scripting.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Node.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kRootElement = "TouchesXML";
constexpr int kLargest = 1'000'000;  // no screen has that many pixels, and no recording that many seconds

// Both ends are allowed: between 0 and 1000000, a value of 1000000 passes and -1 fails. The
// message quotes the node's text, so it shows what the document says and not the converted value.
template <class T>
T InRange(const Node& node, T value, int low, int high) {
    if (value < static_cast<T>(low) || value > static_cast<T>(high)) {
        node.Fail(Format("{} is {}, which is not between {} and {}", node.key, node.text, low, high));
    }
    return value;
}

int ReadWhole(const Node& parent, std::string_view name, int low, int high = kLargest) {
    const Node& node = parent.Require(name);
    return InRange(node, node.AsInt(), low, high);
}

float ReadNumber(const Node& parent, std::string_view name, int low) {
    const Node& node = parent.Require(name);
    return InRange(node, node.AsFloat(), low, kLargest);
}

Vector2 ReadPoint(const Node& parent, std::string_view name) {
    const Node& node = parent.Require(name);
    return {ReadNumber(node, "x", -kLargest), ReadNumber(node, "y", -kLargest)};
}

// An entry and the record inside it are both called Touch: the outer element holds the inner one
// and, beside it, the Time.
TouchRecordingEntry ReadEntry(const Node& node) {
    const Node& record = node.Require("Touch");
    TouchRecordingEntry entry;
    // A finger id is neither a size nor a time, so it may go beyond kLargest, up to the largest
    // int.
    entry.Touch.FingerId = ReadWhole(record, "FingerId", 0, std::numeric_limits<int>::max());
    // The phase is kept as a number, and its range is checked before the cast. A phase declared
    // after Canceled would be refused until this bound moves.
    entry.Touch.Phase = static_cast<TouchPhase>(ReadWhole(record, "Phase", 0, static_cast<int>(TouchPhase::Canceled)));
    entry.Touch.Position = ReadPoint(record, "Position");
    entry.Touch.PreviousPosition = ReadPoint(record, "PreviousPosition");
    entry.Touch.StartPosition = ReadPoint(record, "StartPosition");
    entry.Touch.StartTime = ReadNumber(record, "StartTime", 0);
    entry.Touch.EndTime = ReadNumber(record, "EndTime", 0);
    entry.Touch.TapCount = ReadWhole(record, "TapCount", 0);
    entry.Time = ReadNumber(node, "Time", 0);
    return entry;
}

std::string PointText(std::string_view name, Vector2 point) {
    return Format("        <{0}>\n          <x>{1}</x>\n          <y>{2}</y>\n        </{0}>\n", name, point.x,
                  point.y);
}

std::string EntryText(const TouchRecordingEntry& entry) {
    // PointText brings its own indentation and final newline, so the three points stand together
    // at the very start of a line.
    constexpr std::string_view kForm = R"(    <Touch>
      <Touch>
        <FingerId>{}</FingerId>
        <Phase>{}</Phase>
{}{}{}        <StartTime>{}</StartTime>
        <EndTime>{}</EndTime>
        <TapCount>{}</TapCount>
      </Touch>
      <Time>{}</Time>
    </Touch>
)";
    const TouchRecord& touch = entry.Touch;
    return Format(kForm, touch.FingerId, static_cast<int>(touch.Phase), PointText("Position", touch.Position),
                  PointText("PreviousPosition", touch.PreviousPosition),
                  PointText("StartPosition", touch.StartPosition), touch.StartTime, touch.EndTime, touch.TapCount,
                  entry.Time);
}

}  // namespace

void TouchRecordingEntry::Describe(TypeBuilder<TouchRecordingEntry>& type) {
    type.State("Touch", &TouchRecordingEntry::Touch);
    type.State("Time", &TouchRecordingEntry::Time);
}

std::optional<TouchRecordingFile> TouchRecordingFile::FromText(std::string_view text, std::string_view fileName) {
    const Node root = ParseXml(text, fileName);
    // This comes before the first Require, so a document of another kind gives nothing instead of
    // an error about a missing element.
    if (root.key != kRootElement) return std::nullopt;
    TouchRecordingFile file;
    for (const Node& entry : root.Require("Touches").AsMap()) file.Touches.push_back(ReadEntry(entry));
    file.ScreenWidth = ReadWhole(root, "ScreenWidth", 0);
    file.ScreenHeight = ReadWhole(root, "ScreenHeight", 0);
    return file;
}

std::optional<TouchRecordingFile> TouchRecordingFile::Load(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw FileError(path + ": there is no such file");
    return FromText(*text, path);
}

std::string TouchRecordingFile::ToText() const {
    // The places are numbered because the root's name is used twice. Without touches {1} is empty,
    // but the Touches element that FromText requires is still written.
    constexpr std::string_view kForm = R"(<?xml version="1.0" encoding="utf-8"?>
<{0}>
  <Touches>
{1}  </Touches>
  <ScreenWidth>{2}</ScreenWidth>
  <ScreenHeight>{3}</ScreenHeight>
</{0}>
)";
    std::string entries;
    for (const TouchRecordingEntry& entry : Touches) entries += EntryText(entry);
    return Format(kForm, kRootElement, entries, ScreenWidth, ScreenHeight);
}

void TouchRecordingFile::Save(const std::string& path) const { Files::Write(path, ToText()); }

}  // namespace game
