/*
 * Checks components that place an object by another object, by its parent or by a partner. Each
 * test loads a small scene, steps it so that the followers run, and compares the resulting
 * positions and yaw angles. Several tests step more than once, because a result that depends on
 * its own last outcome would drift or flip.
 */
#include "game/mechanisms/followers/ViewPlacers.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

TEST(Followers, PlaceTheirObjectByTheirSource) {
    // Unless told otherwise, It rests at (1, 2, 3): its own (1, 1, 3) on a parent of height 1. S
    // stands at x 6, height 1.5 and yaw 90. So the offset of 20 gives 110, the scale of 2 gives x
    // = 12, and the clamp cuts 6 to 5. Without LocalSpace the height is 1.5 in the world, not 1 +
    // 1.5.
    const struct {
        const char* components;
        Vector3 position;
        float yaw;
    } cases[] = {
        {"TransformFollower: {Source: S, EulerOffset: [0, 20, 0]}", {1, 2, 3}, 110},
        {"TransformFollower: {Source: S, FollowRotation: false, FollowPosition: true, FollowX: true, PositionScale: 2}",
         {12, 2, 3},
         0},
        {"TransformFollower: {Source: S, FollowPosition: true, FollowY: true, LocalSpace: false}", {1, 1.5f, 3}, 90},
        {"TransformFollower: {Source: S, FollowPosition: true, FollowX: true, ClampEnabled: true, ClampMax: [5, 9, 9]}",
         {5, 2, 3},
         90},
        {"MirroredYawFollower: {Source: S}", {1, 2, 3}, 180},
        {"CounterweightLift: {Objects: [S, S]}", {1, 2, 3}, 0},
        {"GroundPointUnderParent: {}", {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.components);
        Stage stage(Format(R"(
            - {{name: S, position: [6, 1.5, 0], rotation: [0, 90, 0]}}
            - {{name: Parent, position: [0, 1, 0], children: [{{name: It, position: [1, 1, 3], components: {{{}}}}}]}}
        )",
                           c.components));
        stage.Step();
        EXPECT_TRUE(Near(stage.PositionOf("It"), c.position));
        EXPECT_NEAR(stage.Find("It").GetTransform().EulerAngles().y, c.yaw, 0.01f);
    }
}

TEST(TransformFollower, ReportsARingButNotAnExchange) {
    Stage stage(R"(
        - {name: Tail, components: {TransformFollower: {Source: A}}}
        - {name: A, components: {TransformFollower: {Source: B}}}
        - {name: B, components: {TransformFollower: {Source: A}}}
        - {name: C, components: {TransformFollower: {Source: D}}}
        - {name: D, components: {TransformFollower: {Source: C, FollowRotation: false, FollowPosition: true, FollowX: true}}}
    )");
    stage.Step(3);
    // A and B turn after each other, which is a ring and is reported once in three steps. Tail
    // leads into the ring without being part of it. C takes D's rotation while D takes C's
    // position, so neither waits for itself.
    EXPECT_EQ(stage.TakeErrors().size(), 1u);
}

TEST(MirrorImageFollower, KeepsTheImageInTheFrameAndBehindTheGlass) {
    Stage stage(R"(
        - {name: Source, rotation: [0, 30, 0]}
        - {name: Image}
        - name: Mirror
          position: [0, 0, 5]
          components: {MirrorImageFollower: {Source: Source, Image: Image, CornerA: A, CornerB: B}}
          children: [{name: A, position: [2, 0, 0]}, {name: B, position: [-2, 3, 0]}]
    )");
    // The glass is at z = 5, so a source at 2 has its image at 5 + 3 = 8. The second source is
    // beyond the corners, so x 7 becomes 2 and y -1 becomes 0. It is also past the glass, where
    // mirroring would give 4.5, and the image is held at 6.
    for (const auto& [source, image] :
         {std::pair<Vector3, Vector3>{{1, 1, 2}, {1, 1, 8}}, {{7, -1, 5.5f}, {2, 0, 6}}}) {
        stage.Find("Source").GetTransform().SetPosition(source);
        stage.Step();
        EXPECT_TRUE(Near(stage.PositionOf("Image"), image));
    }
    // The yaw of 30 is mirrored to -30, which reads as 330.
    EXPECT_NEAR(stage.Find("Image").GetTransform().EulerAngles().y, 330, 0.01f);
}

TEST(PairDepthShift, ShiftsWhicheverRestsNearer) {
    Stage stage(R"(
        - {name: Target, position: [1, 0, 0]}
        - name: Pair
          children:
            - {name: A, position: [2, 0, 0], components: {PairDepthShift: {Partner: B, Target: Target}}}
            - {name: B, position: [-2, 0, 0], components: {PairDepthShift: {Partner: A, Target: Target}}}
    )");
    stage.Step(3);
    // A rests 1 from Target and B rests 3, so A moves, by 8 units along the diagonal. Once moved
    // it is farther away than B, so the choice has to rest on the resting places or the two would
    // swap between steps.
    EXPECT_TRUE(Near(stage.PositionOf("A"), {2 - 5.657f, 0, -5.657f}));
    EXPECT_TRUE(Near(stage.PositionOf("B"), {-2, 0, 0}));
}

TEST(VariantPairPlacer, ShowsTheFacingVariantAndTheNeighbourComingRound) {
    Stage stage(R"(
        - name: Ring
          rotation: [0, 255, 0]
          components: {VariantPairPlacer: {Items: [V0, V1, V2]}}
          children:
            - {name: V0, components: {ViewTag: {}}}
            - {name: V1, rotation: [0, 120, 0], components: {ViewTag: {}}}
            - {name: V2, rotation: [0, 240, 0], components: {ViewTag: {}}}
    )");
    stage.Step();
    // With the ring at 255, the variants face 255, 15 and 135 degrees.
    EXPECT_TRUE(Near(stage.PositionOf("V1"), {120, 120, 120}));
    EXPECT_TRUE(Near(stage.PositionOf("V2"), {0, 0, 0}));

    stage.Find("Ring").GetTransform().SetEulerAngles({0, 355, 0});
    stage.Step(2);
    EXPECT_EQ(stage.Get<VariantPairPlacer>("Ring").CurrentIndex, 2);
    // At 355 they face 355, 115 and 235. V2 is now current, V0 is the neighbour that gets moved,
    // and V1 has to return from (120, 120, 120) to its place.
    EXPECT_TRUE(Near(stage.PositionOf("V0"), {60, 60, 60}));
    EXPECT_TRUE(Near(stage.PositionOf("V1"), {0, 0, 0}));
}

}  // namespace
}  // namespace test
