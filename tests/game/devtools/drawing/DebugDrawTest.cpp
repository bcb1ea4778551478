/*
 * Asks for debug shapes through static calls and by message, and watches how the scene's DebugDraw
 * keeps them until their time is up and draws circles on pooled line objects. A call reaches the
 * component only once the scene is loaded, and only in a debug run.
 */
#include "game/devtools/drawing/DebugDraw.h"

#include <gtest/gtest.h>

#include "engine/graphics/renderers/LineRenderer.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace game;

namespace {

constexpr const char* kScene = R"(
    - {name: Camera, tag: MainCamera, components: {Camera: {}}}
    - {name: Draw, components: {DebugDraw: {LineMaterial: materials/Line}}})";

TEST(DebugDraw, KeepsPrimitivesForTheirDurationAndOnlyInADebugRun) {
    for (const bool debug : {true, false}) {
        test::Stage stage({.debugBuild = debug});
        DebugDraw::DrawLine({}, Vector3::Up(), Color::Red(), 5);  // nothing is registered yet
        stage.Load(kScene);
        const auto& primitives = stage.Get<DebugDraw>("Draw").Primitives;
        DebugDraw::DrawSphere({}, Color::Red(), 1, 1);
        DebugDraw::DrawRay({}, Vector3::Up(), Color::Red(), DebugDraw::kOneFrame);
        // The line asked for before the load lasts 5 seconds, so it would be a third primitive
        // here had it been kept.
        EXPECT_EQ(primitives.size(), debug ? 2 : 0);
        // Long enough to end the one-frame ray but not the 1 s sphere, which is gone by 1.1 s.
        stage.Wait(0.9f);
        EXPECT_EQ(primitives.size(), debug ? 1 : 0);
        stage.Wait(0.2f);
        EXPECT_TRUE(primitives.empty());
    }
}

TEST(DebugDraw, CirclesFaceTheCameraOnPooledLines) {
    test::Stage stage(kScene, {.debugBuild = true});
    const auto& pool = stage.Get<DebugDraw>("Draw").LinePool;
    DebugDraw::DrawCircle({}, Color::Red(), 1, 0.1f);
    DebugDraw::DrawCircle({}, Color::Red(), 1, 0.1f);
    stage.Wait(0.2f);
    DebugDraw::DrawCircle({5, 0, 3}, Color::Red(), 2, 1);

    // The first two circles overlapped in time and took two lines; both ran out in the wait, and
    // the third circle reuses the first line.
    ASSERT_EQ(pool.size(), 2);
    EXPECT_TRUE(pool[0]->IsActiveSelf());
    EXPECT_FALSE(pool[1]->IsActiveSelf());
    const std::vector<Vector3>& circle = pool[0]->GetComponent<LineRenderer>()->Positions;
    ASSERT_EQ(circle.size(), 12);
    // The points start at the top, centre (5, 0, 3) plus the radius 2 upwards, and the last
    // repeats the first to close the ring.
    EXPECT_EQ(circle.front(), (Vector3{5, 2, 3}));
    EXPECT_EQ(circle.back(), circle.front());
    for (const Vector3& point : circle) EXPECT_NEAR(point.z, 3, 1e-5f);
}

TEST(DebugDraw, ScriptsDrawByName) {
    test::Stage stage(kScene, {.debugBuild = true});
    Vector3 start{1, 2, 3};
    Vector3 direction{0, 1, 0};
    Color color = Color::Red();
    float radius = 2;
    float duration = 1;
    const Value line[] = {Value::Of(start), Value::Of(direction), Value::Of(color), Value::Of(duration)};
    const Value round[] = {Value::Of(start), Value::Of(color), Value::Of(radius), Value::Of(duration)};
    GameObject& draw = stage.Find("Draw");
    for (const char* method : {"DrawLine", "DrawRay"}) EXPECT_TRUE(draw.SendMessage(method, line)) << method;
    for (const char* method : {"DrawSphere", "DrawCircle"}) EXPECT_TRUE(draw.SendMessage(method, round)) << method;

    const auto& primitives = stage.Get<DebugDraw>("Draw").Primitives;
    ASSERT_EQ(primitives.size(), 4);
    // DrawLine takes its second vector as the end point, DrawRay as an offset: (1, 2, 3) + (0, 1,
    // 0) = (1, 3, 3). The cast throws if the primitive is of another kind.
    EXPECT_EQ(dynamic_cast<const DebugLine&>(*primitives[0]).End, direction);
    EXPECT_EQ(dynamic_cast<const DebugLine&>(*primitives[1]).End, (Vector3{1, 3, 3}));
    EXPECT_TRUE(primitives[3]->ShowInGameView);
}

}  // namespace
