#include <gtest/gtest.h>

#include "engine/core/storage/Preferences.h"
#include "game/flow/checkpoints/Checkpoint.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/level/LevelRegistry.h"
#include "tests/game/flow/Notebook.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

/// The group Main is Begin, First (a) and Second (b); Side is Aside (c) and Faulty. The start actions note an A.
constexpr std::string_view kLevel = R"(
    - {name: Rig, prefab: LevelRig}
    - {name: Player, prefab: Player}
    - {name: Quay, prefab: Tile}
    - {name: Focus, components: {CameraFocusPoint: {}}}
    - {name: Begin, components: {Checkpoint: {FocusPoint: Focus}}}
    - {name: First, components: {Checkpoint: {FocusPoint: Focus, RestoreSequence: {Actions: [$A]}}}}
    - {name: Second, components: {Checkpoint: {FocusPoint: Focus, RestoreSequence: {Actions: [$B]}, RunStartActions: false}}}
    - {name: Aside, components: {Checkpoint: {FocusPoint: Focus, RestoreSequence: {Actions: [$C]}}}}
    - {name: Faulty, components: {Checkpoint: {FocusPoint: Focus, RestoreSequence: {Actions: [$Fail]}}}}
    - {name: Main, components: {CheckpointGroup: {Checkpoints: [Begin, First, Second]}}}
    - {name: Side, components: {CheckpointGroup: {Checkpoints: [Aside, Faulty]}}}
    - name: Store
      components:
        CheckpointStore: {DefaultCheckpoint: Begin, StartActions: .}
        ActionListComponent: {Sequence: {Actions: [$A]}}
)";

class Checkpoints : public testing::Test {
protected:
    /// Answers what the restore has run.
    std::string Play() {
        stage.Load(Notebook::Scene(kLevel), "SlipwayLevel");
        stage.Step();
        return Notebook::Take(stage);
    }
    std::string Reach(std::string_view name) {
        stage.Get<Checkpoint>(name).Reach();
        return Saved();
    }
    static std::string Saved() { return Preferences::GetString(CheckpointStore::CheckpointKey); }

    Stage stage{Notebook::Options()};
};

TEST_F(Checkpoints, ALevelResumesAfterARestartWithItsTime) {
    EXPECT_EQ(Play(), "A");
    EXPECT_EQ(Saved(), "Slipway:Begin:Main=Begin");
    EXPECT_EQ(Reach("Aside"), "Slipway:Aside:Main=Begin:Side=Aside");
    stage.Wait(3);
    EXPECT_EQ(Reach("First"), "Slipway:First:Main=First:Side=Aside");
    EXPECT_EQ(Reach("Aside"), "Slipway:First:Main=First:Side=Aside");
    EXPECT_NE(stage.Data().Read("preferences.json").find(Saved()), std::string::npos);

    stage.Restart();
    EXPECT_EQ(Play(), "caA");
    EXPECT_FALSE(stage.Get<Checkpoint>("Second").IsReached);
    EXPECT_NEAR(LevelRegistry::get_Instance().Tracker.GetElapsed(), 3, 0.1f);
}

TEST_F(Checkpoints, OneReachedOutOfTurnImpliesThoseBefore) {
    Play();
    EXPECT_EQ(Reach("Second"), "Slipway:Second:Main=Begin");
    EXPECT_EQ(Play(), "ab");
}

TEST_F(Checkpoints, AGarbledTextRestoresWhatItCan) {
    constexpr const char* kDefault = "Slipway:Begin:Main=Begin";
    const struct {
        const char* text;
        const char* notes;
        const char* savedAfter;
        const char* warning;
    } cases[] = {
        {"Belfry:First:Main=First", "A", kDefault, nullptr},
        {"Slipway:First", "A", kDefault, nullptr},
        {"\x01garbage", "A", kDefault, "cannot be read"},
        {"Slipway:First:Lost=First", "A", kDefault, "not in this level"},
        {"Slipway:Lost:Side=Aside", "cA", "Slipway:Begin:Main=Begin:Side=Aside", "not in this level"},
        {"Slipway:First:Side:Main=First", "aA", "Slipway:First:Side:Main=First", "Passing over"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const int before = each.warning ? stage.CountLogged(each.warning) : 0;
        Preferences::SetString(CheckpointStore::CheckpointKey, each.text);
        EXPECT_EQ(Play(), each.notes);
        EXPECT_EQ(Saved(), each.savedAfter);
        EXPECT_TRUE(!each.warning || stage.CountLogged(each.warning) == before + 1);
    }
}

TEST_F(Checkpoints, ARestoreGoesOnPastASequenceThatThrows) {
    Preferences::SetString(CheckpointStore::CheckpointKey, "Slipway:First:Main=First:Side=Faulty");
    EXPECT_EQ(Play(), "caA");
    EXPECT_TRUE(stage.TakeError("told to fail"));
}

TEST_F(Checkpoints, NothingIsSavedWhileStepsAreSkipped) {
    Play();
    SequenceAction::set_Skip(true);
    EXPECT_EQ(Reach("First"), "Slipway:Begin:Main=Begin");
    EXPECT_TRUE(stage.Get<Checkpoint>("First").IsReached);
}

}  // namespace
}  // namespace game
