/*
 * Renders a pool that mirrors the scene above it and checks single pixels of the screenshot as
 * well as the life of the reflection texture. The fixture writes a black water material before it
 * loads the scene, so whatever colour the water shows comes from the reflection. The other tests
 * look at which surface is chosen, and at the texture being dropped when the component is disabled
 * or render textures are unavailable.
 */
#include "game/presentation/effects/PlanarReflection.h"

#include "engine/graphics/assets/Material.h"
#include "engine/input/Camera.h"
#include "tests/support/Pixels.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

// The camera looks along (1, -1, 1) at the origin, with the pool in the middle of the view. Unseen
// is nearer than the pool but behind the camera. Pool and Twin are at the same distance, so their
// order in Candidates decides.
constexpr const char* kPool = R"(
- {tag: MainCamera, position: [-10, 10, -10], rotation: [35.26439, 45, 0], components: {Camera: {FarClipPlane: 100}}}
- {name: Above, position: [0, 2, 0], components: {MeshRenderer: {Mesh: {}, Material: {base: materials/Plain, _Blend2: 1, _Color: [1, 0, 0]}}}}
- {name: Below, position: [2, -2, -2], components: {MeshRenderer: {Mesh: {}, Material: {base: materials/Plain, _Blend2: 1, _Color: [0, 1, 0]}}}}
- {name: Unseen, position: [-10, 10, -20], components: {MeshRenderer: {Mesh: {}}}}
- {name: Twin, components: {MeshRenderer: {Mesh: {}}}}
- name: Pool
  prefab: effects/MirrorWater
  components: {PlanarReflection: {Candidates: [Unseen, Pool, Twin], HighQuality: false, ClipPlaneOffset: 0}}
)";

class Pool : public testing::Test {
protected:
    Pool() {
        stage.Write("materials/MirrorWater.yaml",
                    "{Shader: shaders/Water, _Color: [0, 0, 0], _SecondColor: [0, 0, 0], _ReflectionTint: [1, 1, 1], "
                    "_Core: 0.9}");
        stage.Load(kPool);
    }

    PlanarReflection& Mirror() const { return stage.Get<PlanarReflection>("Pool"); }
    Ref<Texture> Reflection() const { return Mirror().Materials.front()->GetTexture(ReflectionTextureProperty); }

    Stage stage{StageOptions{.screenWidth = 400, .screenHeight = 300}};
};

TEST_F(Pool, MirrorsWhatIsAboveItAndNothingBelow) {
    stage.Step();  // from the first frame, before anything has been drawn
    const Image picture = Screenshot();
    EXPECT_TRUE(Shows(picture, stage.ScreenPoint({0, 2, 0}), Color::Red()));
    EXPECT_TRUE(Shows(picture, stage.ScreenPoint({0, -2, 0}), Color::Red()));
    // Mirrored in the water plane, the green cube at (2, -2, -2) would appear at (2, 2, -2). Black
    // there shows that things below the surface are kept out of the reflection.
    EXPECT_TRUE(Shows(picture, stage.ScreenPoint({2, 2, -2}), Color::Black()));
    EXPECT_TRUE(Shows(picture, stage.ScreenPoint({-2, -2, 2}), Color::Black()));
}

TEST_F(Pool, UsesTheFirstOfTheNearestVisibleSurfacesAndGivesTexturesBack) {
    stage.Step(2);
    EXPECT_EQ(Mirror().CurrentPlane->GetName(), "Pool");
    // Without HighQuality the texture has half the screen's size on both sides: 400 by 300 becomes
    // 200 by 150.
    EXPECT_EQ(Reflection()->Width(), 200);
    EXPECT_EQ(Reflection()->Height(), 150);
    EXPECT_FALSE(Mirror().ReflectionCamera->IsEnabled());

    Mirror().SetEnabled(false);
    EXPECT_FALSE(Reflection());
    Mirror().SetEnabled(true);
    // Enabling alone is not relied on to bring the texture back; a frame is run first.
    stage.Step();
    EXPECT_TRUE(Reflection());
}

TEST_F(Pool, SwitchesItselfOffWithoutRenderTextures) {
    Device::Get().SupportsRenderTextures = false;
    stage.Step(2);
    EXPECT_FALSE(Mirror().IsEnabled());
    EXPECT_FALSE(Reflection());
}

}  // namespace
