#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class TestOutcome;
struct TestRunSummary;

namespace StackTraceTrimmer {
/// Drops the lines that only show the harness at work, and the white space around the others.
std::string Trim(std::string_view stackTrace);
}  // namespace StackTraceTrimmer

/// Writes the results of a scene's run as XML.
class TestReportWriter {
public:
    explicit TestReportWriter(std::string path) : Path(std::move(path)) {}

    /// Throws `FileError` when the file cannot be written.
    void Write(std::string_view suiteName, std::span<const TestOutcome* const> results);

private:
    using Attributes = std::vector<std::pair<std::string_view, std::string>>;

    void WriteRoot(const TestRunSummary& summary);
    void WriteEnvironment();
    void WriteCase(const TestOutcome& result);
    void WriteTextElement(std::string_view name, std::string_view text);
    void WriteStart(std::string_view name, const Attributes& attributes = {}, bool selfClosing = false);
    void WriteEnd(std::string_view name);
    void WriteText(std::string_view text);
    void WriteIndent();

    std::string Text;
    int Indent = 0;
    std::string Path;
};

}  // namespace game
