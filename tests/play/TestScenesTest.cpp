/*
 * Opens the scenes under content/scenes and checks them in two ways. The parameterised test runs
 * whichever scene tests a scene carries, or just lets it run for a while, and another test makes
 * sure that the scenes between them use every component type. The remaining tests open one scene
 * each and look closely at materials, sounds, touch targets and cranks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/animation/Animation.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/devtools/harness/SceneTestDriver.h"
#include "game/frontend/widgets/TouchUIElement.h"
#include "tests/support/Handles.h"
#include "tests/support/Paths.h"
#include "tests/support/SoundLog.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// The names of the scenes at and below a folder of `content/scenes`.
std::vector<std::string> ScenesIn(const std::string& folder) {
    const std::filesystem::path root = RepositoryFolder() + "/content/scenes";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        // Gives names such as tests/Materials, relative to the scenes folder and without
        // extension, which is the form Stage::Open takes.
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    // A directory is listed in no particular order; sorting keeps the order of the tests the same
    // everywhere.
    std::ranges::sort(names);
    return names;
}

void ExpectSceneTestsToPass(Stage& stage, SceneTestDriver& driver) {
    stage.Step();
    // A copy, because the driver may be gone by the time the results are read.
    const SceneTestResults results = driver.Results;
    ASSERT_FALSE(results.empty());
    // Turns false if the driver is destroyed, which counts as finished here. Otherwise the queue
    // must be empty and no test under way, since the last one has already left the queue while it
    // runs.
    const Ref<SceneTestDriver> running = driver;
    ASSERT_TRUE(stage.WaitUntil([&] { return !running || (running->Queue.empty() && !running->CurrentTest); }, 300));
    for (const auto& result : results) {
        EXPECT_TRUE(result->IsSuccess() || result->IsIgnored()) << result->Name << ":\n" << result->Messages;
    }
}

class TestScene : public testing::TestWithParam<std::string> {};

TEST_P(TestScene, PassesItsTestsAndLogsNoError) {
    Stage stage({.debugBuild = true});
    stage.Open(GetParam());
    if (const Ref<SceneTestDriver> driver = Scene::FindObjectOfType<SceneTestDriver>()) {
        ExpectSceneTestsToPass(stage, *driver);
    } else {
        // A scene without a driver has nothing to report, so it is simply given four seconds to
        // run into trouble.
        stage.Wait(4);
    }
}

// A test name may not contain a slash, so only the last part of the path is used. Two scenes of
// the same file name in different folders would therefore clash.
INSTANTIATE_TEST_SUITE_P(Every, TestScene, testing::ValuesIn(ScenesIn("tests")),
                         [](const auto& info) { return std::filesystem::path(info.param).filename().string(); });

TEST(TestScenes, WithTheGamesOwnTheyCarryEveryComponentType) {
    // No scene holds these: the command line adds the first, and the second is only ever called as a class.
    std::set<std::string> seen{"ReplayLevelTest", "ConversionTracker"};

    Stage stage({.debugBuild = true});
    const auto noteComponents = [&] {
        for (const Ref<Component>& component : Scene::FindObjectsOfType<Component>(Search::IncludeInactive)) {
            // Walks up to the base types as well, so an abstract component counts as seen when
            // something derived from it is.
            for (const Type* type = &component->GetType(); type; type = type->base) seen.insert(type->name);
        }
    };
    for (const std::string& scene : ScenesIn("")) {
        stage.Restart();
        stage.Open(scene);
        // Notes the components before and after the first step: some may vanish in it and others
        // are made by it.
        noteComponents();
        stage.Step();  // for what a scene makes as it starts
        noteComponents();
    }

    std::string unseen;
    for (const Type* type : TypeRegistry::Get().All()) {
        if (type->IsA(TypeOf<Component>()) && !seen.contains(type->name)) unseen += " " + type->name;
    }
    EXPECT_TRUE(unseen.empty()) << "Use these in a level or in content/scenes/tests:" << unseen;
}

TEST(TestScenes, MaterialsAreCutAndTinted) {
    Stage stage;
    stage.Open("tests/Materials");
    stage.Wait(3);
    const auto materialOf = [&](const char* object) { return stage.Get<Renderer>(object).SharedMaterial(); };

    // One over the square root of two: the wedge's plane leans at 45 degrees and its normal has
    // length 1.
    constexpr float kDiagonal = 0.7071f;
    // The clip planes hold a normal and an offset. Read as slabKeeps does below, a point stays if
    // normal · point - offset is not negative: {0, 1, 0, 0.25} keeps what lies at or above y =
    // 0.25, and {0, -1, 0, 3} what lies at or below y = -3.
    const struct {
        const char* object;
        const char* property;
        Vector4 value;
    } cases[] = {
        {"Emerging", "_ClipPlane1", {0, 1, 0, 0.25f}},
        {"Sunken", "_ClipPlane1", {0, -1, 0, -0.25f}},
        {"Shaded", "_ClipPlane1", {0, -1, 0, -stage.PositionOf("Heart").y}},
        {"Wedge", "_ClipPlane1", {kDiagonal, kDiagonal, 0, 0}},
        {"Planed", "_ClipPlane2", {0, -1, 0, -0.2f}},
        {"Trimmed", "_ClipPlane1", {0, 1, 0, -3.5f}},
        {"Topped", "_ClipPlane1", {0, -1, 0, 3}},
        {"Relit", "_Tint1", {0, 1, 0, 1}},
        {"Copycat", "_Tint1", {0, 1, 0, 1}},
    };
    for (const auto& [object, property, value] : cases) {
        const Vector4 actual = materialOf(object)->GetVector(property);
        // Compares by distance rather than exactly, which leaves room for rounding as in
        // kDiagonal.
        EXPECT_LT((actual - value).Magnitude(), 0.01f)
            << Format("{} has ({}, {}, {}, {})", object, actual.x, actual.y, actual.z, actual.w);
    }

    const auto slabKeeps = [&](float x) {
        // The w of -1 makes the dot product subtract the plane's offset. A point has to be on the
        // inner side of both planes.
        const Vector4 point = Vector4::From(stage.PositionOf("Slab") + Vector3{x, 0, 0}, -1);
        return Vector4::Dot(materialOf("Slab")->GetVector("_ClipPlane1"), point) >= 0 &&
               Vector4::Dot(materialOf("Slab")->GetVector("_ClipPlane2"), point) >= 0;
    };
    // The two planes face each other: the middle is kept and both ends, 0.4 to either side, are
    // cut off.
    EXPECT_THAT((std::vector{slabKeeps(-0.4f), slabKeeps(0), slabKeeps(0.4f)}),
                testing::ElementsAre(false, true, false));
    // The matrix must carry the object's own position to the origin.
    EXPECT_EQ(materialOf("Local")->GetMatrix("_WorldToLocal").MultiplyPoint(stage.PositionOf("Local")),
              Vector3::Zero());
    EXPECT_EQ(materialOf("Glowing")->GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(materialOf("Papered")->GetTexture("_MainTex")->GetName(), "CrabEye");
}

TEST(TestScenes, SoundsAreHeard) {
    Stage stage({.debugBuild = true});
    stage.Open("tests/Sounds");
    SoundLog sounds;
    ExpectSceneTestsToPass(stage, stage.Get<SceneTestDriver>("Driver"));
    // Other sounds may occur and the order is free. An entry with "Stop" in front notes the end of
    // a sound.
    EXPECT_THAT(sounds.Take(), testing::IsSupersetOf({"SuiteIntro", "SuiteChords", "Chorus2", "NoteBell_7", "Knock",
                                                      "RotatorDrone", "Reveal", "Stop RotatorDrone"}));
}

TEST(TestScenes, FingersWorkTheirTargets) {
    Stage stage;
    stage.Open("tests/Fingers");
    stage.Wait(0.6f);

    const Vector2 knob = stage.ScreenPointOf("Knob");
    // Two units along x in the world, measured in pixels on the screen, so the drag does not
    // depend on the camera's scale.
    const Vector2 twoTiles = stage.ScreenPoint({2, 0, 0}) - stage.ScreenPoint({0, 0, 0});
    const Vector3 token = stage.PositionOf("Token");
    stage.Press(knob);
    // Reaches the target at frame 30, halfway at frame 15, and then holds still until frame 90, so
    // the mast is examined while the finger is down and at rest.
    for (int frame = 1; frame <= 90; ++frame)
        stage.Move(knob + twoTiles * std::min(static_cast<float>(frame) / 30, 1.0f));
    EXPECT_EQ(stage.Find("Mast").GetTransform().LocalScale().y, 3);
    stage.Release(knob + twoTiles);
    stage.Wait(2);
    EXPECT_EQ(stage.PositionOf("Ferry"), (Vector3{2, 0, 4}));
    // The mast stands at 3 while the knob is held and folds back to 0 after the release.
    EXPECT_EQ(stage.Find("Mast").GetTransform().LocalScale().y, 0);
    // Measured from where the token stood before the drag, so the scene may place it anywhere.
    EXPECT_EQ(stage.PositionOf("Token") - token, (Vector3{1, 0.5f, -1}));

    stage.TapOn("Crab/Body/Shell");
    EXPECT_TRUE(stage.WaitUntil([&] { return stage.Get<Animation>("Crab").IsPlaying("Gesture"); }, 1));

    EXPECT_EQ(stage.Get<TouchUIElement>("Hotspot").TouchRect.width, 100);

    stage.TapOn("WayOut");
    EXPECT_EQ(stage.CountLogged("Quitting"), 1);
}

TEST(TestScenes, CranksCarryAndTransform) {
    Stage stage;
    stage.Open("tests/Cranks");
    stage.Wait(0.6f);

    ASSERT_TRUE(TurnHandle(stage, "Roll", 90));
    ASSERT_TRUE(TurnHandle(stage, "Yaw", 90));
    // Both quarter turns have to reach the rider, one after the other, for its up direction to end
    // along the world's right.
    EXPECT_EQ(stage.Find("Rider").GetTransform().Up(), Vector3::Right());

    ASSERT_TRUE(TurnHandle(stage, "Winder", 180));
    // The sequence takes time after the half turn. Its shine appearing is the sign that the mast
    // and the flag can be checked.
    EXPECT_TRUE(stage.WaitUntil([&] { return stage.Find("ScriptedSequence/Shine").IsActiveSelf(); }));
    EXPECT_EQ(stage.PositionOf("Mast").y, 1.5f);
    EXPECT_FALSE(stage.Find("FurledFlag").IsActiveSelf());
}

}  // namespace
}  // namespace test
