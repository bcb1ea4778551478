#include <gtest/gtest.h>

#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/LineRenderer.h"
#include "engine/input/Camera.h"
#include "game/flow/effects/HeightFollower.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/presentation/materials/ShaderProperties.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace game;

namespace {

TEST(MaterialToggle, SwapsThePlateAndLiftsItsBrushOntoIt) {
    test::Stage stage(R"(
        - {name: Rig, prefab: LevelRig}
        - name: Floor
          prefab: Tile
          children:
            - name: Plate
              rotation: [-90, 0, 0]
              components: {MeshRenderer: {}, MaterialToggle: {FirstMaterial: materials/Brass, SecondMaterial: materials/Lamp}})");
    stage.Step();
    EXPECT_EQ(stage.Get<Renderer>("Plate").SharedMaterial()->GetName(), "Brass");
    EXPECT_NEAR(stage.Get<NavBrushComponent>("Floor").get_Position().y, 0.13f, 1e-5f);
    stage.Find("Plate").SendMessage("UseSecond");
    stage.Step();
    EXPECT_EQ(stage.Get<Renderer>("Plate").SharedMaterial()->GetName(), "Lamp");
}

TEST(ClipPlanes, KeepWhatIsBelowTheFeederAndInsideTheSlab) {
    test::Stage stage(R"(
        - {name: Rig, prefab: LevelRig}
        - {name: Water, position: [0, 2, 0], components: {MeshRenderer: {Material: materials/Stone}, ClipPlaneFeeder: {Materials: [materials/Stone]}}}
        - name: Slab
          position: [3, 0, 0]
          components:
            MeshRenderer: {Material: materials/Timber}
            MaterialInstance: {Source: materials/Timber}
            ViewSlabClipper: {Anchor: ., Targets: [.]})");
    stage.Step();
    const auto keeps = [&](const char* object, std::string_view property, const Vector3& point) {
        const Vector4 plane = stage.Get<Renderer>(object).SharedMaterial()->GetVector(property);
        return Vector3::Dot({plane.x, plane.y, plane.z}, point) >= plane.w;
    };
    EXPECT_TRUE(keeps("Water", ClipPlane1Property, {9, 1.9f, 9}));
    EXPECT_FALSE(keeps("Water", ClipPlane1Property, {9, 2.1f, 9}));

    // Seen along (1, -1, 1), the default slab holds the points whose x - z lies up to one below its anchor's.
    for (const auto& [x, inside] : {std::pair{1.9f, false}, {2.1f, true}, {2.9f, true}, {3.1f, false}}) {
        const Vector3 point{x + 7, 20, 7};
        EXPECT_EQ(keeps("Slab", ClipPlane1Property, point) && keeps("Slab", ClipPlane2Property, point), inside) << x;
    }
}

TEST(HeightFollower, OnlyEverSinksAndJumpsWhenTheStepIsSkipped) {
    for (const bool skip : {false, true}) {
        test::Stage stage(R"(
            - {name: Rig, prefab: LevelRig}
            - {name: Home, prefab: Tile}
            - {name: Player, prefab: Player}
            - {name: Boat, position: [0, -3, 0]}
            - name: Sea
              position: [1, 0, 2]
              components: {HeightFollower: {Follower: ., ReferenceA: Boat, Smoother: {FallTime: 0.5}}})");
        stage.Step();
        SequenceAction::set_Skip(skip);
        stage.Get<HeightFollower>("Sea").BeginFollowPlayer();
        SequenceAction::set_Skip(false);
        stage.Step();
        EXPECT_NEAR(stage.PositionOf("Sea").y, skip ? -4.91f : 0, 0.05f);
        stage.Wait(3);
        stage.Find("Boat").GetTransform().SetPosition({0, 5, 0});
        stage.Wait(1);
        EXPECT_EQ(stage.PositionOf("Sea"), (Vector3{1, -4.91f, 2}));
    }
}

TEST(HeightFollower, TurnsToItsReferenceAndLendsThePlayerItsCamera) {
    for (const float depth : {10.0f, 400.0f}) {
        test::Stage stage(Format(R"(
            - {{name: Rig, prefab: LevelRig}}
            - {{name: Home, prefab: Tile}}
            - {{name: Player, prefab: Player}}
            - {{name: Boat, position: [0, {}, 0], components: {{Camera: {{enabled: false}}}}}}
            - {{name: Bubbles, position: [5, 5, 5]}}
            - {{name: Sea}}
            - name: Tide
              components:
                HeightFollower: {{Follower: Sea, ReferenceA: Boat, Attached: Bubbles, TapCamera: Boat}})",
                                 -depth));
        stage.Step();
        stage.Get<HeightFollower>("Tide").Active = true;
        stage.Find("Tide").SendMessage("BeginFollowReference");
        stage.Find("Tide").SendMessage("UseOwnCamera");
        stage.Wait(8);
        EXPECT_NEAR(stage.PositionOf("Sea").y, -depth - 1.91f, 0.02f) << "also beyond the smoother's usual range";
        EXPECT_EQ(stage.Find("Sea").IsActiveSelf(), depth <= 10);
        EXPECT_EQ(stage.PositionOf("Player/Bubbles"), stage.PositionOf("Player"));
        EXPECT_EQ(stage.Get<TapToWalk>("Player").ViewCamera->GetName(), "Boat");
    }
}

TEST(SceneTricks, ABlinkerIsDarkTwoFramesInNineAndAFacingObjectShowsHalfTheTime) {
    test::Stage stage(R"(
        - {name: Lamp, components: {MeshRenderer: {}}}
        - {name: Spinner, components: {SpinBlinker: {Blinking: Lamp}, FacingVisibility: {Direction: [1, 0, 0.01]}, MeshRenderer: {}}})");
    int dark = 0;
    int facing = 0;
    for (int frame = 0; frame < 72; ++frame) {
        stage.Step();
        dark += !stage.Get<Renderer>("Lamp").IsEnabled();
        facing += stage.Get<Renderer>("Spinner").IsEnabled();
    }
    EXPECT_EQ(dark, 16);
    EXPECT_EQ(facing, 36);
}

TEST(PointLineLinks, JoinsItsPointsWithLinesThatCanFollowThem) {
    test::Stage stage(R"(
        - {name: Camera, tag: MainCamera, components: {Camera: {OrthographicSize: 5.12}}}
        - name: Stars
          children:
            - {name: A, position: [1, 0, 0]}
            - {name: B, position: [2, 0, 0]}
            - {name: C, position: [3, 0, 0]}
            - name: Wires
              components:
                PointLineLinks: {Points: [A, B, C], Loop: true, WorldSpace: true, WidthPixels: 3, LineMaterial: materials/Line})");
    stage.Step();
    stage.Find("A").GetTransform().SetPosition({1, 4, 0});
    stage.Step();
    const auto lines = stage.Find("Stars").GetComponentsInChildren<LineRenderer>();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2]->Positions, (std::vector<Vector3>{{3, 0, 0}, {1, 4, 0}}));
    EXPECT_FLOAT_EQ(lines[2]->StartWidth, 0.03f);
}

}  // namespace
