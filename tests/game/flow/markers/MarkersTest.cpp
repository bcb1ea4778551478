#include <gtest/gtest.h>

#include "game/flow/markers/LevelTextTable.h"
#include "game/flow/storage/ProgressStore.h"
#include "game/flow/watchers/RotatorWatchers.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace game;

namespace {

TEST(PlacementMarkers, PutACharacterOnTheBrushFacingAsTheMarkerDoes) {
    test::Stage stage(R"(
        - {name: Rig, prefab: LevelRig}
        - {name: Home, prefab: Tile}
        - {name: Player, prefab: Player}
        - {name: Pot, prefab: Tile, position: [0, 0, 3]}
        - {name: Crab, prefab: Crab, position: [0, 0, 3]}
        - {name: Island, prefab: Tile, position: [4, 0, 0]}
        - {name: Rock, prefab: Tile, position: [-4, 0, 0]}
        - name: Marker
          rotation: [0, 90, 0]
          components:
            PlayerPlacementMarker: {StartBrush: Island}
            NpcPlacementMarker: {StartBrush: Rock, Npc: Crab})");
    stage.Step(3);
    stage.Find("Marker").SendMessage("PlacePlayer");
    stage.Find("Marker").SendMessage("Place");
    stage.Step(3);
    EXPECT_EQ(stage.Get<PlayerCharacter>("Player").CurrentBrush->GetName(), "Island");
    EXPECT_EQ(stage.Get<NpcWalker>("Crab").CurrentBrush->GetName(), "Rock");
    EXPECT_GT(stage.Find("Player").GetTransform().Forward().x, 0.99f);
}

TEST(Collectible, OnceFoundItIsGoneAfterARestart) {
    test::Stage stage;
    for (const bool present : {true, false}) {
        stage.Load("[{name: Rig, prefab: LevelRig}, {name: Shell, components: {Collectible: {}}}]", "BoathouseLevel");
        stage.Step();
        EXPECT_EQ(stage.Find("Shell").IsActiveSelf(), present);
        stage.Find("Shell").SendMessage("MarkFound");
        stage.Restart();
        ProgressStore::get_Instance().Init();
    }
}

TEST(BrushGroupSettings, HiddenBrushesKeepTheirPointTypeAndCanBeBroughtBack) {
    test::Stage stage(R"(
        - {name: Rig, prefab: LevelRig}
        - {name: Group, components: {BrushGroupSettings: {PointType: 3}}, children: [{name: Plank, prefab: Tile}]})");
    const NavBrushComponent& plank = stage.Get<NavBrushComponent>("Plank");
    for (const char* method : {"DisableBrushes", "ApplyPointType"}) stage.Find("Group").SendMessage(method);
    EXPECT_FALSE(plank.GetGameObject().IsActiveSelf());
    EXPECT_NE(plank.DefaultPointType, 3);
    for (const char* method : {"EnableBrushes", "ApplyPointType"}) stage.Find("Group").SendMessage(method);
    EXPECT_EQ(plank.DefaultPointType, 3);
}

TEST(ReferenceHandover, FillsAReferenceFieldAndRefusesAnythingElse) {
    struct Case {
        const char* field;
        const char* value;
        const char* error;
    };
    for (const Case& each : {Case{"Watched", "Wheel", nullptr},
                             {"Watched", "Trigger", "is no Rotator"},
                             {"Fired", "Wheel", "no reference field"}}) {
        test::Stage stage(Format(R"(
            - {{name: Rig, prefab: LevelRig}}
            - {{name: Wheel, components: {{Rotator: {{}}}}}}
            - name: Trigger
              components:
                RotatorMaxTrigger: {{Fired: true}}
                ReferenceHandover: {{Receiver: "Trigger:RotatorMaxTrigger", FieldName: {}, Value: {}}})",
                                 each.field, each.value));
        stage.Step();
        EXPECT_EQ(stage.Get<RotatorMaxTrigger>("Trigger").Watched == &stage.Get<Rotator>("Wheel"), !each.error);
        EXPECT_TRUE(!each.error || stage.TakeError(each.error));
    }
}

TEST(GridNamer, NamesObjectsAfterTheirPlaces) {
    test::Stage stage(R"([{name: Block, position: [-3, 1, -2.5]},
                          {name: Tool, components: {GridNamer: {Objects: [Block], RenameNow: true}}}])");
    stage.Step();
    EXPECT_TRUE(Scene::Find("-3_2.5"));
}

TEST(LevelTextTable, NumbersTheLevelsThatHaveAText) {
    test::Stage stage;
    for (const auto& [id, index] : {std::pair{2, 0}, {3, 0}, {4, 1}, {12, 9}, {14, 10}, {21, 17}, {22, 0}, {23, 18}}) {
        EXPECT_EQ(LevelTextTable::get_Instance().GetIndex(static_cast<LevelId>(id)), index) << id;
    }
}

}  // namespace
