#include <gtest/gtest.h>

#include "engine/core/storage/Preferences.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/frontend/menus/HubMenuController.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/presentation/camera/CameraFramingBox.h"
#include "tests/game/flow/EmptyLevels.h"

namespace game {
namespace {

using namespace engine;
using namespace test;
using enum LevelId;
using enum LevelEventKind;

class LevelFlow : public testing::Test {
protected:
    LevelFlow() { WriteEmptyLevels(stage); }

    static LevelRegistry& Registry() { return LevelRegistry::get_Instance(); }

    Stage stage;
};

TEST(Startup, OpensWhereTheSavedProgressSays) {
    const struct {
        int firstCompleted;
        const char* checkpoint;
        const char* current;
        const char* scene;
    } cases[] = {
        {0, "Saltpans:B:G=B", "Saltpans", "QuaysideLevel"},
        {1, "Saltpans:B:G=B", "OuterReach", "SaltpansLevel"},
        {1, "Saltpans:B", "OuterReach", "OuterReach"},
        {1, "None", "Belfry", "Harbour"},
        {1, "Atlantis:B:G=B", "", "Harbour"},
        {1, "Start:B:G=B", "", "Harbour"},
    };
    for (const auto& each : cases) {
        Stage stage;
        WriteEmptyLevels(stage);
        Preferences::SetInt("Quayside.Completed", each.firstCompleted);
        Preferences::SetString("Checkpoint", each.checkpoint);
        Preferences::SetString("CurrentLevel", each.current);

        stage.Open("Start");
        EXPECT_TRUE(stage.WaitUntil([] { return Scene::LoadedName() == "Loading"; }, 1));
        EXPECT_TRUE(Device::Get().LoadingIndicatorShown);
        EXPECT_EQ(Arrive(stage), each.scene) << each.checkpoint;
        EXPECT_FALSE(Device::Get().LoadingIndicatorShown);
    }
}

TEST(Startup, SuitsTheQualityToTheDevice) {
    Stage stage;
    for (const int generation : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 24, 10001}) {
        Device::Get().Generation = generation;
        Device::Get().AntiAliasing = 8;
        stage.Open("Start");

        const bool isSlow = (generation >= 1 && generation <= 9) || generation == 12;
        const bool keepsSetting =
            isSlow || generation == 13 || generation == 14 || generation == 16 || generation == 17;
        EXPECT_EQ(Device::Get().TargetFrameRate, isSlow ? 30 : 60) << generation;
        EXPECT_EQ(Device::Get().AntiAliasing, keepsSetting ? 8 : 2) << generation;
    }
}

TEST_F(LevelFlow, RecordsDescribeTheChapters) {
    const struct {
        LevelId id;
        const char* scene;
        int number;
        LevelId predecessor;
        bool second;
        int collectibles;
    } cases[] = {
        {Quayside, "QuaysideLevel", 1, Start, false, 0},
        {Harbour, "Harbour", 0, Quayside, false, 0},
        {Boathouse, "BoathouseLevel", 2, Quayside, false, 1},
        {Ropewalk, "RopewalkLevel", 4, Slipway, false, 1},
        {Lighthouse, "LighthouseLevel", 10, Customs, false, 0},
        {OuterReach, "OuterReach", 0, Lighthouse, true, 0},
        {Breakwater, "BreakwaterLevel", 1, OuterReach, true, 0},
        {Observatory, "ObservatoryLevel", 8, Floodgate, true, 0},
        {Rookery, "RookeryLevel", 9, Observatory, false, 0},
        {Skittles, "SkittlesLevel", 10, Rookery, false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene);
        EXPECT_EQ(LevelRegistry::GetSceneName(each.id), each.scene);
        EXPECT_EQ(LevelRegistry::LevelIdFromSceneName(each.scene), each.id);
        EXPECT_EQ(Registry().GetChapterNumber(each.id), each.number);
        EXPECT_EQ(Registry().GetPredecessors(each.id), std::vector{each.predecessor});
        EXPECT_EQ(Registry().IsSecondChapter(each.id), each.second);
        EXPECT_EQ(Registry().GetCollectibleCount(each.id), each.collectibles);
        EXPECT_EQ(Registry().IsUnlocked(each.id), each.id == Quayside);
    }
    EXPECT_EQ(Registry().GetChapterNumber(None), -1);
    for (const char* text : {"", "Level", "quayside", "LevelQuayside", "Loading"}) {
        EXPECT_EQ(LevelRegistry::LevelIdFromSceneName(text), None) << text;
    }
}

TEST_F(LevelFlow, EndingALevelReturnsToItsMenu) {
    const struct {
        LevelId from;
        LevelId level;
        const char* menu;
    } cases[] = {
        {Harbour, Fishmarket, "Harbour"},     {OuterReach, Shellbank, "OuterReach"}, {Harbour, Rookery, "Harbour"},
        {OuterReach, Skittles, "OuterReach"}, {Saltpans, Rookery, "OuterReach"},  // the last menu is still remembered
    };
    Boot(stage);
    for (const LevelEventKind ending : {LevelExit, LevelCompleted}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(Format("{} of {} from {}", ending, each.level, each.from));
            HubMenuController::GetFlags().ReturnedFromSpecialLevel = false;
            Enter(stage, each.from);
            Enter(stage, each.level);

            EXPECT_EQ(Raise(stage, ending), each.menu);
            EXPECT_EQ(Registry().IsCompleted(each.level), ending == LevelCompleted);
            EXPECT_EQ(Registry().JustCompletedLevel, ending == LevelCompleted);
            EXPECT_EQ(HubMenuController::GetFlags().ReturnedFromSpecialLevel, IsSpecialLevel(each.level));
            EXPECT_EQ(LevelRegistry::get_CurrentLevel(), Scene::LoadedName() == "Harbour" ? each.level : OuterReach);
        }
    }
    EXPECT_FALSE(Registry().JustCompletedChapterOne);
    Enter(stage, Lighthouse);
    Raise(stage, LevelCompleted);
    EXPECT_TRUE(Registry().JustCompletedChapterOne);
}

TEST_F(LevelFlow, NothingIsCompletedOrLoadedWhileLoadingIsBlocked) {
    Boot(stage);
    LevelController::get_Instance()->LoadingBlocked = true;
    EXPECT_EQ(Raise(stage, LevelCompleted), "QuaysideLevel");
    EXPECT_FALSE(Registry().IsCompleted(Quayside));
}

TEST_F(LevelFlow, ALevelThatDoesNotLoadLeadsToTheMenu) {
    stage.Write("scenes/SaltpansLevel.yaml", "objects: [{name: Broken, prefab: Missing}]");
    Boot(stage);
    EXPECT_EQ(Enter(stage, Saltpans), "Harbour");
    EXPECT_TRUE(stage.TakeError("SaltpansLevel"));
}

TEST_F(LevelFlow, APortalForgetsTheCheckpointAndLoadsItsTarget) {
    Preferences::SetString("Checkpoint", "Saltpans:B:G=B");
    stage.Load(R"(
        - name: Portal
          components:
            LevelPortal: {Target: Belfry}
            SequenceOnStart: {Sequence: {Actions: [{Target: ., ComponentTypeName: LevelPortal, MethodName: Enter}]}}
    )");
    EXPECT_EQ(Arrive(stage), "BelfryLevel");
    EXPECT_EQ(CheckpointStore::ReadSavedLevel(), None);
}

TEST_F(LevelFlow, AFinishedLevelIsNotResumedWhenTheGameQuitsOnTheWayToItsMenu) {
    Boot(stage);
    Raise(stage, LevelCompleted);
    Enter(stage, Saltpans);
    Preferences::SetString("Checkpoint", "Saltpans:B:G=B");  // as reaching a checkpoint leaves it
    Preferences::Save();
    LevelController::Hub(LevelCompleted).Raise();
    ASSERT_TRUE(stage.WaitUntil([] { return Scene::LoadedName() == "Loading"; }, 1));

    stage.Restart();
    EXPECT_EQ(Boot(stage), "Harbour");
    EXPECT_TRUE(Registry().IsCompleted(Saltpans));
}

TEST_F(LevelFlow, HandlersRunInOrderUntilRemovedOrTheirOwnerIsGone) {
    Boot(stage);
    std::string calls;
    const Ref<GameObject> owner = Scene::Create("Owner");
    LevelEventHub& hub = LevelController::Hub(InputLocked);
    const LevelEvent first{LevelController::get_Instance(), [&] { calls += '1'; }};
    hub.AddHandler(first);
    hub.AddHandler({owner, [&] { calls += '2'; }});
    hub.AddHandler({LevelController::get_Instance(), [&] { calls += '3', hub.RemoveHandler(first); }});

    hub.Raise();
    Scene::DestroyImmediate(owner);
    hub.Raise();
    EXPECT_EQ(calls, "1233");
}

TEST_F(LevelFlow, WalkersAreInViewNearEitherView) {
    stage.Load(R"(
        - {name: Rig, prefab: LevelRig}
        - {name: Crab, components: {NpcWalker: {enabled: false}}}
        - {name: Window}
    )");
    stage.Step();
    const Vector3 centre = LevelController::WorldToLevel(stage.PositionOf("MainCamera"));
    const Vector2 reach = Scene::FindObjectOfType<CameraFramingBox>()->Size * 1.5f;
    const auto isInViewAt = [&](const Vector3& offset) {
        stage.Find("Crab").GetTransform().SetPosition(LevelController::LevelToWorld(centre + offset));
        stage.Step();
        return stage.Get<NpcWalker>("Crab").InView;
    };
    EXPECT_TRUE(isInViewAt({reach.x - 0.1f, 0.1f - reach.y, 500}));
    EXPECT_FALSE(isInViewAt({reach.x + 0.1f, 0, 0}));
    EXPECT_FALSE(isInViewAt({0, -reach.y - 0.1f, 0}));

    stage.Find("Window").GetTransform().SetPosition(stage.PositionOf("Crab"));
    LevelController::get_Instance()->SecondaryView = stage.Find("Window").GetTransform();
    EXPECT_TRUE(isInViewAt({0, -reach.y - 0.1f, 0}));
}

}  // namespace
}  // namespace game
