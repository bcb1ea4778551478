/*
 * Runs scenes through the physics one step per frame and checks ray queries, motion, resting
 * contact and callbacks. Recorder writes the callbacks it receives into a string, so that a single
 * comparison covers their order, their number and the object named. The fixture's Load puts a
 * floor under the given objects, while tests that need empty space or their own ground call the
 * stage's Load directly. Steps last 0.02 seconds, so 50 frames make a second.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/types/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using test::Near;

struct Recorder : Behaviour {
    static void Describe(TypeBuilder<Recorder>& type) {
        type.Base<Behaviour>();
        // Makes the flag settable from scene text as well as from code.
        type.Field("DestroysVisitors", &Recorder::DestroysVisitors);
    }

    void OnTriggerEnter(Collider& other) override {
        Calls += Format("enter {};", other);
        // The note is written first, because the visitor's name is needed and the visitor is gone
        // after this line.
        if (DestroysVisitors) Scene::DestroyImmediate(other.GetGameObject());
    }
    // Counted apart from Calls, since it comes again with each step of an overlap and would drown
    // the other entries.
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Calls += Format("exit {};", other); }
    void OnCollisionEnter(const Collision& collision) override { Calls += Format("hit {};", collision.Collider); }
    void OnCollisionExit(const Collision& collision) override { Calls += Format("left {};", collision.Collider); }

    bool DestroysVisitors = false;
    std::string Calls;
    int Stays = 0;
};

/// One physics step a frame, and a thin floor whose top is at height 0.
class PhysicsTest : public testing::Test {
protected:
    // Expects one or more object entries separated by commas, without the outer brackets, which
    // are added here.
    void Load(const std::string& objects) {
        stage.Load("[{name: Floor, components: {BoxCollider: {Center: [0, -0.05, 0], Size: [40, 0.1, 40]}}}, " +
                   objects + "]");
    }

    // The frame is a hair longer than a step, so rounding cannot leave a frame without one. The
    // surplus of a ten-millionth of a second would add an extra step only after some 200,000
    // frames.
    test::Stage stage{{.frameSeconds = 0.0200001, .registerTypes = [](TypeRegistry& types) { types.Add<Recorder>(); }}};
};

TEST_F(PhysicsTest, RaysHitWhatIsOnTheirLayersNearestFirst) {
    stage.Load(R"(
      - {name: Ball, position: [0, 0, 10], scale: [1, 4, 1], components: {SphereCollider: {IsTrigger: true}}}
      - {name: Diamond, position: [0, 0, 5], rotation: [0, 45, 0], layer: 10, components: {BoxCollider: {}}}
      - {name: Around, components: {BoxCollider: {}, SphereCollider: {}}}
      - {name: Behind, position: [0, 0, -3], components: {SphereCollider: {}}}
      - {name: Off, position: [0, 0, 2], components: {BoxCollider: {enabled: false}}}
      - {name: Ignored, position: [0, 0, 3], layer: 2, components: {BoxCollider: {}}})");
    const Ray ray({0.1f, 0, 0}, Vector3::Forward());
    // Just two colliders count. Around encloses the ray's start, Behind lies the other way, Off is
    // disabled and layer 2 is left out by default. Triggers are hit as well.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2U);
    // The turned unit box points a corner at the ray, 0.7071 before its centre; 0.1 to the side
    // the face lies 0.1 further back.
    EXPECT_TRUE(Near(hits[0].Point, {0.1f, 0, 5 - 0.7071f + 0.1f}));
    EXPECT_TRUE(Near(hits[0].Normal, {0.7071f, 0, -0.7071f}));
    // A sphere takes the largest scale: radius 0.5 times 4 is 2, so it is met at about 10 - 2.
    EXPECT_NEAR(hits[1].Distance, 8, 0.01f);
    // Mask 1 holds layer 0 alone, so the ray passes the Diamond on layer 10. In the next line a
    // range of 4 ends before its face at about 4.39.
    EXPECT_EQ(Physics::Raycast(ray, 100, 1)->Collider->GetName(), "Ball");
    EXPECT_FALSE(Physics::Raycast(ray, 4));
    EXPECT_TRUE(Near(stage.Get<Collider>("Diamond").WorldBounds().size, {1.4142f, 1, 1.4142f}));

    stage.Find("Diamond").GetTransform().SetPosition({9, 0, 5});
    // No step has run since the move, so the query itself must take up the new position.
    EXPECT_FALSE(stage.Get<Collider>("Diamond").Raycast(ray));
}

TEST_F(PhysicsTest, GravityForcesAndTorquesFollowNewton) {
    stage.Load("[{name: Ball, components: {SphereCollider: {Radius: 1}, Rigidbody: {Mass: 5, AngularDrag: 0}}}]");
    Rigidbody& body = stage.Get<Rigidbody>("Ball");
    // Forces last for one step: 500 / 5 * 0.02 gives a speed of 2. The ball's inertia is 0.4 * 5 *
    // 1 = 2, so the torque gives 100 / 2 * 0.02 = 1 radian per second, or 57.3 degrees after a
    // second.
    body.AddForce({500, 0, 0});
    body.AddTorque({0, 100, 0});
    stage.Step(50);
    EXPECT_TRUE(Near(body.Velocity, {2, -9.81f, 0}));
    // Adding up speed step by step falls about 0.1 further than the exact formula, hence the wide
    // tolerance.
    EXPECT_TRUE(Near(stage.PositionOf("Ball"), {2, -9.81f / 2, 0}, 0.11f));
    EXPECT_TRUE(Near(body.GetTransform().EulerAngles(), {0, Mathf::kRad2Deg, 0}, 0.01f));
}

TEST_F(PhysicsTest, WhateverFallsComesToAnExactRest) {
    // The hard cases: at speed 200 a ball covers 4 units per step and must not pass the floor of
    // 0.1; a box at 0.2 starts sunk into the floor and must come out; and a body whose collider
    // sits on a child one unit lower rests at 1.5.
    const std::pair<const char*, float> cases[] = {
        {"position: [0, 3, 0], components: {SphereCollider: {}, Rigidbody: {}}", 0.5f},
        {"position: [0, 30, 0], components: {SphereCollider: {}, Rigidbody: {Velocity: [0, -200, 0]}}", 0.5f},
        {"position: [0, 3, 0], components: {BoxCollider: {}, Rigidbody: {}}", 0.5f},
        {"position: [0, 3, 0], rotation: [20, 30, 50], components: {BoxCollider: {}, Rigidbody: {Velocity: [3, 0, 1]}}",
         0.5f},
        {"position: [0, 0.2, 0], components: {BoxCollider: {}, Rigidbody: {}}", 0.5f},
        {"position: [0, 3, 0], components: {Rigidbody: {}}, children: [{name: Foot, position: [1, -1, 0], components: "
         "{BoxCollider: {}}}]",
         1.5f},
    };
    for (const auto& [body, height] : cases) {
        SCOPED_TRACE(body);
        Load(std::string("{name: Body, ") + body + "}");
        stage.Step(250);
        const Vector3 rest = stage.PositionOf("Body");
        EXPECT_NEAR(rest.y, height, 0.01f);
        stage.Step(50);
        // Exact comparisons on purpose: a body at rest must stop completely, not tremble within a
        // tolerance.
        EXPECT_EQ(stage.Get<Rigidbody>("Body").Velocity.y, 0);
        EXPECT_TRUE(stage.PositionOf("Body").Equals(rest));
    }
}

TEST_F(PhysicsTest, ABallRollsLevelOverTheSeamsOfATiledFloor) {
    std::string scene =
        "[{name: Ball, position: [0, 0.5, 0], components: {SphereCollider: {}, Rigidbody: {Velocity: [7, 0, 0], "
        "AngularDrag: 0}}}";
    for (int x = 0; x < 12; ++x)
        scene += Format(", {{name: Tile, position: [{}, -0.5, 0], components: {{BoxCollider: {{}}}}}}", x);
    stage.Load(scene + "]");
    const Rigidbody& ball = stage.Get<Rigidbody>("Ball");
    // At no more than 7 units per second, 80 frames cover at most 11.2, short of the last tile's
    // edge at 11.5. A single bump at a seam would show in the vertical speed.
    for (int frame = 0; frame < 80; ++frame) {
        stage.Step();
        ASSERT_EQ(ball.Velocity.y, 0) << frame;
    }
    EXPECT_NEAR(ball.Velocity.x, 5, 0.01f);  // a sliding solid ball rolls on at five sevenths of its speed
    // Rolling without sliding means speed over radius, 5 / 0.5, and negative because it moves
    // towards +x.
    EXPECT_NEAR(ball.AngularVelocity.z, -10, 0.02f);
}

TEST_F(PhysicsTest, AStackStandsUntilABallKnocksItOver) {
    Load(R"({name: Lower, position: [0, 0.5, 0], components: {BoxCollider: {Size: [0.4, 1, 0.4]}, Rigidbody: {}}},
            {name: Upper, position: [0, 1.5, 0], components: {BoxCollider: {Size: [0.4, 1, 0.4]}, Rigidbody: {}}},
            {name: Ball, position: [-3, 0.5, 0], components: {SphereCollider: {}, Rigidbody: {Mass: 6}}})");
    stage.Step(500);
    EXPECT_TRUE(Near(stage.PositionOf("Upper"), {0, 1.5f, 0}, 0.02f));
    EXPECT_EQ(stage.Get<Rigidbody>("Upper").Velocity.y, 0);
    stage.Get<Rigidbody>("Ball").Velocity = {6, 0, 0};
    stage.Step(150);
    // Its centre stood at 1.5, so a height below 1 means it has left the lower block.
    EXPECT_LT(stage.PositionOf("Upper").y, 1);
}

TEST_F(PhysicsTest, BothSidesHearOfTriggersAndCollisions) {
    Load(R"({name: Hoop, position: [0, 3, 0], components: {BoxCollider: {IsTrigger: true}, Recorder: {}}},
            {name: Ball, position: [0, 6, 0], components: {SphereCollider: {}, Rigidbody: {}, Recorder: {}}})");
    stage.Step(100);
    stage.Get<Rigidbody>("Ball").Velocity = {0, 2, 0};
    stage.Step(5);
    // The ball falls through the Hoop and rests on the floor for much of the two seconds, yet each
    // contact is told once. A trigger never counts as a hit, and the push upwards ends the floor
    // contact.
    EXPECT_EQ(stage.Get<Recorder>("Hoop").Calls, "enter Ball;exit Ball;");
    EXPECT_EQ(stage.Get<Recorder>("Ball").Calls, "enter Hoop;exit Hoop;hit Floor;left Floor;");
}

TEST_F(PhysicsTest, ATriggerNoticesWhatIsMovedIntoItButNotTheScenery) {
    Load(R"({name: Zone, components: {BoxCollider: {IsTrigger: true}, Recorder: {}}},
            {name: Block, position: [2, 0, 0], components: {BoxCollider: {}}})");
    Recorder& zone = stage.Get<Recorder>("Zone");
    const auto moveTo = [&](float x) {
        stage.Find("Block").GetTransform().SetPosition({x, 0, 0});
        stage.Step(4);
    };
    // The Floor overlaps the Zone from the start and neither of them moves, so it is never
    // reported. At x = 1 the Block's face merely touches the Zone's, which is not yet an overlap.
    moveTo(2);
    moveTo(1);
    EXPECT_EQ(zone.Calls, "");
    moveTo(0.9f);
    moveTo(3);
    EXPECT_EQ(zone.Calls, "enter Block;exit Block;");
    // Of the four steps spent inside, the first is the enter and the other three are stays.
    EXPECT_EQ(zone.Stays, 3);

    zone.DestroysVisitors = true;
    moveTo(0);
    // Destroying the visitor inside its own enter callback brings no exit, and the steps that
    // follow must cope with its absence.
    EXPECT_EQ(zone.Calls, "enter Block;exit Block;enter Block;");
}

}  // namespace
}  // namespace engine
