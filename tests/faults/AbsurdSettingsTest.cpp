/*
 * Plays through the scenes with a few settings replaced by extreme numbers. A round opens one
 * scene, gathers the numeric fields of its components by type, overwrites some of them, then lets
 * time pass and touches the screen. Seed and scene are printed, so a round can be repeated.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "tests/faults/Amount.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;

constexpr double kAbsurdNumbers[] = {0, -1, 1e-30, 3e9, -3e9, 3e38, -3e38, 1000};

// Walks into list items and nested members. The collected values hold addresses inside the live
// component, so writing to one changes the component itself.
void CollectNumbers(const Value& value, std::vector<Value>& numbers) {
    const Type& type = *value.type;
    if (type.IsNumber()) numbers.push_back(value);
    for (std::size_t i = 0; type.item && i < type.size(value.address); ++i) {
        CollectNumbers({&type.element(), type.item(value.address, i)}, numbers);
    }
    for (const Member* member : type.AllMembers()) {
        // Fields are what content sets; state and properties are left out.
        if (member->kind == Member::Kind::Field) CollectNumbers(member->Read(value), numbers);
    }
}

std::vector<std::string> AllScenes() {
    const std::filesystem::path root = ContentFolder() + "/scenes";
    // A directory is listed in no fixed order. The sorted set keeps a seed tied to the same scene
    // as long as the files stay the same.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).replace_extension());
    }
    return {names.begin(), names.end()};
}

// Components that are wired as the scenes wire them get absurd numbers. They may log errors, but not crash or hang.
TEST(AbsurdSettings, GiveErrorsAtWorst) {
    const std::vector<std::string> scenes = AllScenes();
    const int firstSeed = Amount("SIGHTLINE_RANDOM_SEED", 0);
    // Consecutive seeds take consecutive scenes, so the ordinary number of rounds covers each
    // scene once.
    for (int seed = firstSeed; seed < firstSeed + Amount("SIGHTLINE_ROUNDS", Count(scenes)); ++seed) {
        std::mt19937 random(seed);
        const std::string& scene = At(scenes, seed % Count(scenes));
        // Flushed before the stage exists, so that the seed can be read even when the round
        // crashes or hangs.
        std::cout << Format("SIGHTLINE_RANDOM_SEED={} in {}", seed, scene) << std::endl;
        Stage stage({.debugBuild = true});
        stage.Open(scene);

        // Sorted by type name, since the order in which types draw random numbers decides what a
        // seed does.
        std::map<std::string, std::vector<Value>> numbersByType;
        for (const auto& component : Scene::FindObjectsOfType<Component>(Search::IncludeInactive)) {
            CollectNumbers(Value::OfObject(*component), numbersByType[component->GetType().name]);
        }
        for (const auto& [typeName, numbers] : numbersByType) {
            // About half of the types stay as they are. In the others one number changes, out of
            // those of all components of that type.
            if (numbers.empty() || random() % 2 == 0) continue;
            const Value& number = At(numbers, random() % numbers.size());
            number.type->setNumber(number.address, At(std::span(kAbsurdNumbers), random() % std::size(kAbsurdNumbers)));
        }
        stage.Wait(0.6f);
        stage.Tap({384, 512});
        stage.Drag({384, 400}, {450, 500}, 10, 0);
        stage.Wait(1);
        stage.Quit();
        // Errors are permitted here, so they are taken without a look at them.
        stage.TakeErrors();
    }
}

}  // namespace
}  // namespace test
