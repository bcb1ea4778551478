/*
 * Pulls the YAML examples out of the mechanisms guide and runs each in a Workshop, expecting no
 * open moves and no warnings after four seconds.
 */
#include <fstream>

#include "tests/game/mechanisms/Workshop.h"
#include "tests/support/Paths.h"

namespace test {
namespace {

std::vector<std::string> YamlBlocksOf(const std::string& path) {
    std::vector<std::string> blocks;
    std::ifstream file(path);
    bool inBlock = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("```")) {
            // Any other fence, closing or opening, ends the block; only an exact "```yaml" starts
            // one.
            inBlock = line == "```yaml";
            if (inBlock) blocks.emplace_back();
        } else if (inBlock) {
            blocks.back() += line + "\n";
        }
    }
    return blocks;
}

TEST(MechanismsGuide, EveryExampleRunsAndComesToRest) {
    const std::vector<std::string> examples = YamlBlocksOf(RepositoryFolder() + "/docs/content/mechanisms.md");
    // An unreadable guide yields no blocks and would otherwise pass unnoticed.
    ASSERT_FALSE(examples.empty());
    for (const std::string& example : examples) {
        SCOPED_TRACE(example.substr(0, example.find('\n')));
        Workshop shop(example);
        shop.Wait(4);
        EXPECT_EQ(shop.OpenMoveReports(), 0);
        for (const engine::LogEntry& entry : shop.Log()) EXPECT_NE(entry.type, engine::LogType::Warning) << entry.text;
    }
}

}  // namespace
}  // namespace test
