/*
 * Finds the walkthrough files and reads one into its steps, noting on the way what a player of
 * them needs to know beforehand: where the last walk leads and at which checkpoints the steps can
 * be split. Mistakes in the form of a file are reported at the node concerned.
 */
#include "tests/play/runner/Walkthrough.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/core/storage/Files.h"
#include "tests/support/Paths.h"

namespace test {

using namespace engine;

namespace {

constexpr const char* kFolder = "tests/play/walkthroughs/";

}  // namespace

std::vector<std::string> Walkthrough::ListScenes() {
    std::vector<std::string> scenes;
    for (const auto& file : std::filesystem::directory_iterator(RepositoryFolder() + "/" + kFolder)) {
        if (file.path().extension() == ".yaml") scenes.push_back(file.path().stem());
    }
    // A directory is iterated in no particular order.
    std::ranges::sort(scenes);
    return scenes;
}

Walkthrough Walkthrough::Read(const std::string& scene) {
    const std::string path = kFolder + scene + ".yaml";
    const std::optional<std::string> text = Files::Read(RepositoryFolder() + "/" + path);
    if (!text) throw FileError(path + ": there is no such file");

    const Node root = ParseYaml(*text, path);
    Walkthrough walkthrough{.scene = scene, .steps = root.AsList()};
    for (std::size_t i = 0; i < walkthrough.steps.size(); ++i) {
        const Node& step = walkthrough.steps[i];
        if (step.AsMap().empty()) step.Fail("a step is empty");
        // Each walk overwrites the one before, so the last remains.
        if (const Node* goal = step.Find("walk")) walkthrough.beacon = goal->AsText();
        if (const Node* checkpoint = step.Find("checkpoint")) {
            const Node* extra = step.Find("after_restart");
            // A checkpoint at index 4 gets next = 5, which equals the number of steps when it is
            // the last one.
            walkthrough.marks.push_back({checkpoint->AsText(), i + 1, extra ? extra->AsList() : std::vector<Node>()});
        }
    }
    if (walkthrough.beacon.empty()) root.Fail("no step walks to the beacon");
    return walkthrough;
}

}  // namespace test
