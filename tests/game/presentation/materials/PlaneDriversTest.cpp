/*
 * Loads small scenes written as YAML, steps them, and checks what components that follow an
 * object's place or direction leave in a material, on the screen or in a renderer's enabled flag.
 * The plane cases read the vector straight from the material, while the cut test probes pixels of
 * a screenshot. The components get their turn when the stage is stepped, so each check comes after
 * a Step.
 */
#include "engine/graphics/renderers/Renderer.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/presentation/materials/HeightDrivers.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/ShaderProperties.h"
#include "tests/support/Near.h"
#include "tests/support/Pixels.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

TEST(PlaneDrivers, WriteTheirPlanes) {
    struct Case {
        std::string driver;
        std::string_view property;
        // Where xyz is a unit direction, w is its dot product with a point on the plane: right (0,
        // 0, -1) with Child at (1, 6, 3) gives -3, and up gives 6. The MaterialVector rows change
        // w alone and keep the 7, 8, 9 of Cut.
        Vector4 plane;
    };
    // The driver's object stands at (1, 2, 3), with its forward along +x and its right along -z.
    const Case cases[] = {
        {"ClipPlaneSetter: {TargetMaterial: materials/Cut, PropertyName: _ClipPlane4}",
         ClipPlane4Property,
         {1, 0, 0, 1}},
        {"DirectionShaderVector: {Materials: [materials/Cut], LocalDirection: [0, 0, 2]}",
         ClipPlane1Property,
         {2, 0, 0, 1.5f}},
        {"MaterialVectorHeight: {Instance: Copy, HeightSource: Child}", ClipPlane1Property, {7, 8, 9, 6}},
        {"MaterialVectorHeight: {Instance: Copy, HeightSource: Child, UseLocalHeight: true}",
         ClipPlane1Property,
         {7, 8, 9, 4}},
        {"MaterialVectorDepth: {Instance: Copy, HeightSource: Child}", ClipPlane1Property, {7, 8, 9, -6}},
        {"UpShaderVector: {Instances: [Copy], PlaneA: ., PlaneB: Child}", ClipPlane2Property, {0, 1, 0, 6}},
        // x cross the view points down, away from the reference's up, so the plane falls back on the reference's right.
        {"CameraAngleShaderVector: {Instances: [Copy], PlaneA: Child, PlaneB: Copy, ReferenceA: ., ReferenceB: .}",
         ClipPlane1Property,
         {0, 0, -1, -3}},
        {"CameraAngleShaderVector: {Instances: [Copy], PlaneA: Copy, PlaneB: Child, ReferenceA: ., ReferenceB: .}",
         ClipPlane2Property,
         {0, 1, 0, 6}},
    };
    for (const auto& [driver, property, plane] : cases) {
        // Each case gets its own stage and writes its own Cut, because some drivers change that
        // material itself.
        Stage stage;
        stage.Write("materials/Cut.yaml", "{base: materials/Plain, _ClipPlane1: [7, 8, 9, 0]}");
        // Format needs the literal braces of the YAML doubled. The driver text goes in as an
        // argument, so its own braces stay single.
        stage.Load(Format(R"(
- {{tag: MainCamera, rotation: [0, 45, 0], components: {{Camera: {{}}}}}}
- {{name: Copy, components: {{MaterialInstance: {{Source: materials/Cut}}}}}}
- {{position: [1, 2, 3], rotation: [0, 90, 0], children: [{{name: Child, position: [0, 4, 0]}}], components: {{{}}}}}
)",
                          driver));
        stage.Step();
        const MaterialInstance& copy = stage.Get<MaterialInstance>("Copy");
        // Drivers that mention Copy write to the instance's material, the others to the Cut
        // material it was made from, so the driver text decides which of the two to read.
        const Vector4 written =
            (driver.find("Copy") == std::string::npos ? copy.Source : copy.Instance)->GetVector(property);
        EXPECT_LT(Vector4::Distance(written, plane), 1e-3f) << driver << Format(": {} {}", written.XYZ(), written.w);
    }
}

TEST(PlaneDrivers, ACutMovesWithItsPlaneAndWithTheSpaceItIsIn) {
    Stage stage(R"(
- {tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}
- {name: Blade}
- {name: Space}
- components:
    MeshRenderer: {Mesh: {Size: [6, 9, 1]}, Material: materials/Lamp}
    MaterialInstance: {Source: materials/Lamp}
    UpShaderVector: {Instances: [.], PlaneA: Blade, PlaneB: Blade}
    WorldToLocalMatrixFeeder: {Source: Space, Instance: .}
)");
    // Steps first so that the caller's moves reach the material, then probes 0.1 to either side of
    // the edge: for height 2, the point at 1.9 must be black and the one at 2.1 must not.
    const auto expectCutAt = [&](float height) {
        stage.Step();
        const Image picture = Screenshot();
        EXPECT_TRUE(Shows(picture, stage.ScreenPoint({0, height - 0.1f, 0}), Color::Black()));
        EXPECT_FALSE(Shows(picture, stage.ScreenPoint({0, height + 0.1f, 0}), Color::Black()));
    };
    expectCutAt(0);
    stage.Find("Blade").GetTransform().SetPosition({0, 2, 0});
    expectCutAt(2);
    // The plane is measured in the coordinates of Space, so lowering Space by 5 carries the cut
    // from 2 to 2 - 5 = -3 although Blade stays put.
    stage.Find("Space").GetTransform().SetPosition({0, -5, 0});
    expectCutAt(-3);
}

TEST(HeightShaderVector, ClosesOnThePlayerUntilItIsFadedAway) {
    Stage stage(R"(
- {prefab: LevelRig}
- {prefab: Tile, position: [0, 3, 0]}
- {name: Player, prefab: Player, position: [0, 3, 0]}
- {name: Fog, components: {MaterialInstance: {Source: {Shader: shaders/HeightPlane}}, HeightShaderVector: {Instance: .}}}
)");
    HeightShaderVector& fog = stage.Get<HeightShaderVector>("Fog");
    stage.Step(2);
    const float height = stage.Get<PlayerCharacter>("Player").LookAtPoint->Position().y;
    // Two steps that each close a tenth of the remaining gap from 0 cover 1 - 0.9 * 0.9 = 0.19 of
    // it.
    EXPECT_NEAR(fog.InstanceMaterial->GetVector(ClipPlane1Property).w, -height * 0.19f, 0.01f);
    fog.StartFade();
    // A single step finishes the fade: the plane takes its end value exactly and Fading is
    // cleared.
    stage.Step();
    EXPECT_EQ(fog.InstanceMaterial->GetVector(ClipPlane1Property), (Vector4{0, -1, 0, 149}));
    EXPECT_FALSE(fog.Fading);
}

TEST(HeightRendererToggle, ActsOnlyOnCrossings) {
    Stage stage(
        "- {name: Buoy, components: {MeshRenderer: {}, HeightRendererToggle: {Renderers: [.], Target: ., Threshold: "
        "1}}}");
    // Height 0 lies below the threshold from the start, so nothing is crossed and the renderer
    // stays on. Coming down from 2 to exactly 1 counts as a crossing and hides it, and 1.1 shows
    // it again.
    for (const auto& [height, shown] : {std::pair{0.0f, true}, {2.0f, true}, {1.0f, false}, {1.1f, true}}) {
        stage.Find("Buoy").GetTransform().SetPosition({0, height, 0});
        stage.Step();
        EXPECT_EQ(stage.Get<Renderer>("Buoy").IsEnabled(), shown) << height;
    }
}

}  // namespace
