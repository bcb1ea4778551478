/*
 * Plays the yaml examples of the walking guide as levels, so that the guide stays true to the
 * game.
 */
#include <fstream>

#include "tests/game/navigation/Layout.h"
#include "tests/support/Paths.h"

namespace {

using namespace engine;
using namespace game;

std::vector<std::string> YamlBlocks(const std::string& markdownPath) {
    std::vector<std::string> blocks;
    std::ifstream file(markdownPath);
    bool inside = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("```")) {
            // A fence line of any kind ends the current block, and only one marked exactly yaml
            // starts another.
            inside = line == "```yaml";
            if (inside) blocks.emplace_back();
        } else if (inside) {
            blocks.back() += line + "\n";
        }
    }
    return blocks;
}

// A tap on "Goal" must bring the player to rest there, or on "End" where the example has one.
TEST(WalkingGuide, EveryExampleCanBeWalked) {
    const auto examples = YamlBlocks(test::RepositoryFolder() + "/docs/content/walking.md");
    // A guide that cannot be opened gives no blocks, and the loop below would then pass without
    // having tested a single example.
    ASSERT_FALSE(examples.empty());
    for (const std::string& example : examples) {
        test::Stage stage("- {name: Rig, prefab: LevelRig}\n" + example);
        stage.Wait(0.6f);
        stage.TapOn("Goal");
        stage.Wait(10);
        EXPECT_TRUE(test::Near(stage.PositionOf("Player"), stage.PositionOf(Scene::Find("End") ? "End" : "Goal")))
            << example;
    }
}

}  // namespace
