/*
 * Builds small scenes from text in a Workshop and checks components whose results depend on what a
 * camera sees: the fitted view size, effects driven by screen distance, taps sent through a second
 * camera and clip planes around an outline. One more test has an object carried along by the
 * player. The tests change the scene, step or wait where components need time to react, and then
 * read back transforms, active flags or material properties.
 */
#include "engine/graphics/assets/Material.h"
#include "engine/input/Camera.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/ShaderProperties.h"
#include "game/presentation/views/CameraFollowers.h"
#include "game/presentation/views/CameraRelativeFacing.h"
#include "game/presentation/views/PlayerBoneAttachment.h"
#include "tests/game/mechanisms/Workshop.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

TEST(OrthoSizeFitter, FitsTheReferenceWidthOfTabletsAndPhones) {
    // Both expected sizes give the same scale of about 0.024023 units per pixel: 2 * 12.3 / 1024
    // and 2 * 11.53125 / 960.
    for (const auto& [width, height, size] : {std::tuple{768, 1024, 12.3f}, {640, 960, 11.53125f}}) {
        Workshop shop("- {name: Nothing}", {.screenWidth = width, .screenHeight = height});
        EXPECT_NEAR(Camera::Main()->OrthographicSize, size, 1e-4f);
    }
}

TEST(ScreenDrivers, AnswerToWhereTheirObjectIsSeen) {
    // The stand's x and y are the screen's; 2.4023 units are 100 pixels.
    Workshop shop(R"(
        - name: Stand
          rotation: [35.26439, 45, 0]
          children:
            - name: It
              components:
                ScreenXRotation: {Source: ., Targets: [.], MinDistance: 50, MaxDistance: 250, AngleAtMin: 10, AngleAtMax: 50}
                ScreenHeightScaler: {Target: ., MinDistance: 0, MaxDistance: 200, ScaleAtMin: 2, ScaleAtMax: 1}
                ScreenRectFraming: {BoxSize: [2, 2, 2], Target: Shown}
            - {name: Shown, components: {ScreenHeightScaler: {Target: ., ScaleAtMin: 1}}}  # no range at all
            - {name: Cloud, position: [2, 3, 0], children: [{name: Far, components: {CameraParallax: {Strength: 10, ParallaxY: false}}}]}
    )");
    // Cloud is also 3 units up, but with ParallaxY off the shift stays in x.
    EXPECT_TRUE(Near(shop.TransformOf("Far").LocalPosition(), {0.82f, 0, 0}));

    // Values are interpolated inside the range and clamped outside it. At 100 pixels left and up,
    // the roll is 10 + (100 - 50) / (250 - 50) * 40 = 20 and the scale is 2 - 100 / 200 = 1.5. The
    // framed box reaches 1 unit from its centre, so with the view's lower edge at -12.3 it still
    // shows at y = -13 but not at -15. The hidden case precedes a shown one, so Shown must also be
    // switched back on.
    const struct {
        Vector3 place;
        float roll, scale;
        bool shown;
    } cases[] = {
        {{0, 0, 0}, 10, 2, true},   {{-2.4023f, 2.4023f, 0}, 20, 1.5f, true},
        {{10, -9, 0}, 50, 1, true}, {{0, -15, 0}, 10, 1, false},
        {{0, -13, 0}, 10, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{}", c.place));
        shop.TransformOf("It").SetLocalPosition(c.place);
        shop.Step();
        EXPECT_NEAR(shop.TransformOf("It").LocalEulerAngles().z, c.roll, 0.01f);
        EXPECT_NEAR(shop.TransformOf("It").LocalScale().x, c.scale, 0.001f);
        EXPECT_EQ(shop.Find("Shown").IsActiveSelf(), c.shown);
    }
}

TEST(TapCameraOverride, SendsTapsThroughTheOtherCameraAndBack) {
    // Through the other camera, the world's origin is seen where the main one sees the anchor.
    Workshop shop(R"(
        - {name: Next, prefab: Tile, position: [-1, 0, 0]}
        - {name: Anchor, position: [0, 5, 0]}
        - name: Stand
          position: [-17.320508, 17.320508, -17.320508]
          rotation: [35.26439, 45, 0]
          children: [{name: Other, components: {Camera: {}, TapCameraOverride: {OverrideCamera: ., Anchor: Anchor}}}]
        - {name: Mirror, components: {Camera: {}, CameraMirror: {MirrorCamera: .}}}
    )");
    shop.Get<TapCameraOverride>("Other").UseOverrideCamera();
    shop.Wait(Workshop::kTapPause);
    EXPECT_TRUE(Near(shop.PositionOf("Mirror"), shop.PositionOf("Other")));
    // The anchor lies 5 units above the origin, so the other camera shows Next, at (-1, 0, 0),
    // where the main camera sees (-1, 5, 0).
    shop.Tap(shop.ScreenPoint({-1, 5, 0}));
    shop.Wait(2);
    EXPECT_TRUE(Near(shop.PositionOf("Player"), {-1, 0, 0}));

    shop.Get<TapCameraOverride>("Other").UseMainCamera();
    EXPECT_TRUE(shop.WalkTo("Quay"));
}

TEST(PlayerBoneAttachment, GoesAlongUntilItIsDetached) {
    Workshop shop(R"(
        - {name: Next, prefab: Tile, position: [-1, 0, 0]}
        - {name: Shelf, children: [{name: Crown, components: {PlayerBoneAttachment: {}}}]}
    )");
    shop.Get<PlayerBoneAttachment>("Crown").AttachToPlayer();
    ASSERT_TRUE(shop.WalkTo("Next"));
    shop.Get<PlayerBoneAttachment>("Crown").Detach();
    // The path requires Crown to be a child of Shelf after Detach, while its x near -1 shows that
    // it stays where the player took it.
    EXPECT_NEAR(shop.PositionOf("Shelf/Crown").x, -1, 0.1f);
}

TEST(CameraRelativeFacing, CutsToTheOutlineOfItsMarkers) {
    Workshop shop(R"(
        - name: Frame
          components:
            ClipPlaneMarkers: {Marker1: L, Marker2: R, Marker3: Top, Marker4: Top, Marker5: Foot, Marker6: Foot, Reference: .}
          children:
            - {name: L, position: [-1, 0, 1]}
            - {name: R, position: [1, 0.5, -1]}
            - {name: Top, position: [1, 1, 1]}
            - {name: Foot, position: [-1, -1, -1]}
            - {name: A, components: {MaterialInstance: {Source: materials/Stone}}}
            - {name: B, components: {MaterialInstance: {Source: materials/Stone}}}
            - {name: It, components: {CameraRelativeFacing: {Source: Frame, MaterialsA: [A], MaterialsB: [B]}}}
    )");
    // A plane keeps the points whose dot product with its normal is at least w, and a point
    // survives only if all six planes keep it.
    const auto keeps = [&](const char* instance, const Vector3& point) {
        for (int i = 1; i <= 6; ++i) {
            const Vector4 plane =
                shop.Get<MaterialInstance>(instance).get_Material()->GetVector(Format("_ClipPlane{}", i));
            if (Vector3::Dot(plane.XYZ(), point) < plane.w) return false;
        }
        return true;
    };
    EXPECT_TRUE(keeps("A", {0, 0, 0}));
    // This point lies along the view direction (1, -1, 1) from the origin, so it covers the same
    // spot on the screen and must get the same answer.
    EXPECT_TRUE(keeps("A", {9, -9, 9})) << "straight behind the middle";
    // Across the screen a point lies at (x - z) / sqrt(2): the first is at -2.83, beyond L at
    // -1.41, and the second at 2.83, beyond R. The last two pass Top and Foot.
    for (const Vector3& outside : {Vector3{-2, 0, 2}, {2, 0, -2}, {0, 3, 0}, {0, -3, 0}})
        EXPECT_FALSE(keeps("A", outside));
    EXPECT_TRUE(keeps("B", {0, 3, 0}));
    EXPECT_TRUE(keeps("B", {2, 2, -2}));
    EXPECT_FALSE(keeps("B", {-2, 2, 2}));

    // Its third plane is the first of the drivers that cut at two planes.
    const CameraRelativeFacing& facing = shop.Get<CameraRelativeFacing>("It");
    ASSERT_LE(facing.Plane3.y, 0);
    // Material A takes Plane3 in its first slot, so slot numbers and the numbers of the facing's
    // planes differ.
    EXPECT_EQ(shop.Get<MaterialInstance>("A").get_Material()->GetVector(ClipPlane1Property), facing.Plane3);
}

}  // namespace
}  // namespace test
