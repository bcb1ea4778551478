/*
 * Builds an XML report of a scene's results in memory and writes it to disk in one go. Write sets
 * the order: root element, environment, suite, then one element for each result. WriteStart and
 * WriteEnd keep the shared text and indentation in step, so every element left open needs its
 * matching end. Attribute values are escaped and element text is wrapped, and both first lose the
 * characters that XML forbids.
 */
#include "game/devtools/harness/TestReportWriter.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Text.h"
#include "game/devtools/harness/TestRunSummary.h"
#include "system/Environment.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A stack trace line that contains one of these names is left out of the report, so that the trace
// shows the test's own code. Renaming one of these types means changing its entry here.
constexpr std::string_view kHarnessFrames[] = {
    "SceneTestDriver",  "SceneTestSignals", "SceneTestListener", "MemberPathResolver",
    "StateCheckAction", "ValueComparer",    "RunGuarded",        "the log callback",
};

/// XML forbids most control characters even in raw text.
std::string OnlyXmlCharacters(std::string_view text) {
    // Decoded first, so that whole characters are tested instead of single bytes. Tab, line feed
    // and carriage return are the control characters below the space that XML allows; the others
    // become U+FFFD.
    std::u32string characters = Text::Decode(text);
    const auto isForbidden = [](char32_t c) {
        return (c < U' ' && c != U'\t' && c != U'\n' && c != U'\r') || c == 0xFFFE || c == 0xFFFF;
    };
    std::ranges::replace_if(characters, isForbidden, U'\uFFFD');
    return Text::Encode(characters);
}

std::string EscapeAttribute(std::string_view value) {
    // The ampersand must come first. Otherwise the one in a freshly written &lt; would be escaped
    // again and read back as text. Tabs and line breaks become references because an XML parser
    // turns raw ones in attributes into spaces.
    constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
        {"&", "&amp;"}, {"<", "&lt;"},   {">", "&gt;"},  {"\"", "&quot;"},
        {"\t", "&#9;"}, {"\n", "&#10;"}, {"\r", "&#13;"}};
    std::string escaped = OnlyXmlCharacters(value);
    for (const auto& [from, to] : kEscapes) escaped = Text::Replace(escaped, from, to);
    return escaped;
}

std::string FlagText(bool flag) { return flag ? "True" : "False"; }
std::string SecondsText(double seconds) { return Format("{:.3f}", seconds); }

}  // namespace

std::string StackTraceTrimmer::Trim(std::string_view stackTrace) {
    std::vector<std::string> lines = Text::Split(stackTrace, '\n');
    // Text that ends in a line break leaves an empty last piece, which would add a blank line.
    if (lines.back().empty()) lines.pop_back();
    std::string trimmed;
    for (const std::string& line : lines) {
        // The search starts at index 1, so a name at the very start of a line does not count. "at
        // SceneTestDriver::Update" is dropped, but a line beginning with SceneTestDriver stays.
        const auto showsFrame = [&](std::string_view frame) { return line.find(frame, 1) != std::string::npos; };
        if (std::ranges::none_of(kHarnessFrames, showsFrame)) trimmed.append(Text::Trim(line)).append("\n");
    }
    return trimmed;
}

// The result pointers must not be null. The text is started afresh, so nothing from an earlier
// call remains.
void TestReportWriter::Write(std::string_view suiteName, std::span<const TestOutcome* const> results) {
    const TestRunSummary summary(results);
    Text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The results of one scene's tests -->\n";
    WriteRoot(summary);
    WriteEnvironment();
    WriteStart("test-suite", {{"name", std::string(suiteName)},
                              {"type", "Scene"},
                              {"executed", FlagText(true)},
                              {"result", summary.IsSuccess() ? "Success" : "Failure"},
                              {"success", FlagText(summary.IsSuccess())},
                              {"time", SecondsText(summary.DurationSeconds())}});
    WriteStart("results");
    for (const TestOutcome* result : results) WriteCase(*result);
    WriteEnd("results");
    WriteEnd("test-suite");
    WriteEnd("test-results");
    // The byte order mark goes in front only here and has to be the first thing in the file.
    Files::Write(Path, std::string(kByteOrderMark) + Text);
}

// Leaves its element open; Write closes it after the suite. Date and time come from one reading of
// the clock, so they cannot fall on different sides of midnight.
void TestReportWriter::WriteRoot(const TestRunSummary& summary) {
    const phone::LocalTime now = phone::LocalTime::Now();
    WriteStart("test-results", {{"name", "Sightline scene tests"},
                                {"total", std::to_string(summary.TestsRun)},
                                {"errors", std::to_string(summary.Errors)},
                                {"failures", std::to_string(summary.Failures)},
                                {"not-run", std::to_string(summary.TestsNotRun())},
                                {"inconclusive", std::to_string(summary.InconclusiveCount)},
                                {"ignored", std::to_string(summary.IgnoredCount)},
                                {"skipped", std::to_string(summary.SkippedCount)},
                                {"invalid", std::to_string(summary.NotRunnableCount)},
                                {"date", now.date},
                                {"time", now.time}});
}

void TestReportWriter::WriteEnvironment() {
    const phone::Environment environment = phone::Environment::Read();
    const Attributes attributes = {{"harness", "Sightline"},
                                   {"runtime-version", environment.runtimeVersion},
                                   {"os-version", environment.systemDescription},
                                   {"platform", environment.systemName},
                                   {"cwd", environment.currentFolder},
                                   {"machine-name", environment.hostName},
                                   {"user", environment.userName},
                                   {"user-domain", environment.hostName}};
    // Both elements close themselves, so the indentation is the same afterwards.
    WriteStart("environment", attributes, true);
    WriteStart("culture-info",
               {{"current-culture", Application::Language()}, {"current-uiculture", Application::Language()}}, true);
}

void TestReportWriter::WriteCase(const TestOutcome& result) {
    using enum TestOutcomeState;
    const TestOutcomeState state = result.get_State();
    Attributes attributes = {{"name", result.FullName()},
                             {"executed", FlagText(result.Executed())},
                             {"result", EnumName(state == Cancelled ? Failure : state)}};
    // A test that has not run gets neither a success flag nor a time.
    if (result.Executed()) {
        attributes.emplace_back("success", FlagText(result.IsSuccess()));
        attributes.emplace_back("time", SecondsText(result.get_Duration()));
    }
    WriteStart("test-case", attributes);
    if (state == Failure || state == Error || state == Cancelled) {
        WriteStart("failure");
        WriteTextElement("message", result.get_Message());
        WriteTextElement("stack-trace", StackTraceTrimmer::Trim(result.get_StackTrace()));
        WriteEnd("failure");
    } else if ((state != Success && state != Inconclusive) || !result.get_Message().empty()) {
        WriteStart("reason");
        WriteTextElement("message", result.get_Message());
        WriteEnd("reason");
    }
    WriteEnd("test-case");
}

void TestReportWriter::WriteTextElement(std::string_view name, std::string_view text) {
    WriteStart(name);
    WriteText(text);
    WriteEnd(name);
}

// The start tag is indented before the level rises, and WriteEnd lowers the level before
// indenting, so both tags stand in the same column.
void TestReportWriter::WriteStart(std::string_view name, const Attributes& attributes, bool selfClosing) {
    WriteIndent();
    Text += Format("<{}", name);
    for (const auto& [key, value] : attributes) Text += Format(" {}=\"{}\"", key, EscapeAttribute(value));
    Text += selfClosing ? " />\n" : ">\n";
    if (!selfClosing) ++Indent;
}

void TestReportWriter::WriteEnd(std::string_view name) {
    --Indent;
    WriteIndent();
    Text += Format("</{}>\n", name);
}

void TestReportWriter::WriteText(std::string_view text) {
    // The wrapper's end mark is split over two wrappers.
    if (!text.empty())
        Text += Format("<![CDATA[{}]]>\n", Text::Replace(OnlyXmlCharacters(text), "]]>", "]]]]><![CDATA[>"));
}

// Two spaces for each open element, so three levels give six.
void TestReportWriter::WriteIndent() { Text.append(2 * static_cast<std::size_t>(Indent), ' '); }

}  // namespace game
