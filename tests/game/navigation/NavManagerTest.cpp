/*
 * Checks when the NavManager relinks brushes, how it works through its queue of path requests and
 * how it marks reachable brushes. The fixture is a row of three tiles in which Far can be reached
 * from Home only over Bridge, so moving Bridge decides the results. Ask puts a request in the
 * queue, and the tests step frame by frame to see its state and path.
 */
#include "tests/game/navigation/Layout.h"

namespace {

using namespace engine;
using namespace game;
using State = NavPathRequestState;

/// Home, a bridge that can move, and the far side.
struct NavManagerTest : testing::Test {
    NavManagerTest() {
        level.Add("Bridge", "Tile", {1, 0, 0}, test::Layout::kMovable);
        level.Add("Far", "Tile", {2, 0, 0});
        level.Begin();
    }

    // The test and the queue share the request, so its state can still be read after the manager
    // is done with it. `to` may be null.
    std::shared_ptr<NavPathRequest> Ask(Ref<NavBrushComponent> to) {
        auto request = std::make_shared<NavPathRequest>();
        request->Init(level.Brush("Home"), to, kPlayerMask);
        level.Nav().AddRequest(request);
        return request;
    }

    test::Layout level{{0, 0, 0}};
};

TEST_F(NavManagerTest, RelinksOnlyOnceMovementEndsAndOneReportEndsItAll) {
    level.Nav().BeginMove(level.Find("Bridge"));
    level.Nav().BeginMove(level.Find("Far"));
    level.MoveBy("Bridge", {0, 0.36f, 0});  // 0.29 on screen
    EXPECT_TRUE(level.Connected("Home", "Bridge"));
    // The total of 0.4 is about 0.33 on screen and breaks the connection. Far keeps its old mark
    // because the moves are still open and nothing has been relinked.
    level.MoveBy("Bridge", {0, 0.04f, 0});
    level.Step(3);
    EXPECT_FALSE(level.Connected("Home", "Bridge"));
    EXPECT_TRUE(level.Brush("Far").Reachable);

    level.MoveBy("Bridge", {0, 4.6f, 0});
    // Two moves were begun, but Relink reports one end, and that is enough.
    level.Relink();
    EXPECT_FALSE(level.Brush("Far").Reachable);
    EXPECT_TRUE(level.Brush("Home").Reachable);
}

TEST_F(NavManagerTest, ServesRequestsInTurnAtTwoFramesEach) {
    const auto first = Ask(level.Brush("Far")), second = Ask(level.Brush("Home"));
    // Two frames serve the first request and leave the second untouched. A request from Home to
    // itself also takes its two frames.
    level.Step(2);
    EXPECT_EQ(first->ToString(), "Path [Home > Bridge > Far]");
    EXPECT_EQ(second->State, State::Pending);
    level.Step(2);
    EXPECT_EQ(second->State, State::Done);
    EXPECT_EQ(second->ToString(), "Path [Home]");
}

TEST_F(NavManagerTest, ARelinkRestartsTheRunningSearchOverTheNewLinks) {
    const auto request = Ask(level.Brush("Far"));
    level.Step();
    level.MoveBy("Bridge", {0, 5, 0});
    // The search is one frame old here. Refresh sends it back to the start, so it needs two full
    // frames more.
    level.Nav().Refresh();
    EXPECT_EQ(request->State, State::Pending);
    level.Step(2);
    EXPECT_EQ(request->State, State::Done);
    // Having no route is a normal result: Done with an empty path.
    EXPECT_TRUE(request->Path.empty());
}

TEST_F(NavManagerTest, ARequestWithAMissingEndIsLoggedAndHoldsTheQueueUntilItIsRemoved) {
    const auto broken = Ask(nullptr), next = Ask(level.Brush("Far"));
    level.Step(5);
    EXPECT_EQ(level.CountLogged("a brush at both ends"), 1);
    EXPECT_EQ(next->State, State::Pending);
    level.Nav().RemoveRequest(broken);
    level.Step(2);
    EXPECT_EQ(broken->State, State::Done);
    EXPECT_EQ(next->Path.size(), 3u);
}

TEST_F(NavManagerTest, ARequestForABrushOutsideTheGraphFailsOnceAndFreesTheQueue) {
    // This brush is created after Begin, so the graph does not know it. Unlike a null end, it
    // finishes its request without being removed.
    const auto broken = Ask(Scene::Create("Latecomer")->AddComponent<NavBrushComponent>());
    const auto next = Ask(level.Brush("Far"));
    level.Step(5);
    EXPECT_EQ(level.TakeErrors().size(), 1u);
    EXPECT_EQ(broken->State, State::Done);
    EXPECT_EQ(next->Path.size(), 3u);
}

TEST_F(NavManagerTest, AnEmptyEntryInTheQueueFailsTheLoad) {
    EXPECT_THROW(level.Load("[{components: {NavManager: {Requests: [~]}}}]", "Faulty"), ContentError);
}

TEST_F(NavManagerTest, MarksAChainLongerThanOneFillStep) {
    std::vector<Ref<NavBrushComponent>> chain;
    for (int i = 0; i < 10050; ++i) {  // linked by hand: solving so many would be slow
        const Ref<GameObject> object = Scene::Create("Link");
        const auto brush = object->AddComponent<NavBrushComponent>();
        const auto point = object->AddComponent<NavConnectionPoint>();
        point->Brush = brush;
        brush->Points = {point};
        if (!chain.empty()) {
            const NavConnection link{.Ends = {chain.back()->Points[0], point}, .Flags = LinkFlags::Plain};
            // Each link is stored only at its earlier end, which is enough for a fill that runs
            // from front to back.
            link.Ends[0]->Connections.push_back(std::make_shared<NavConnection>(link));
        }
        chain.push_back(brush);
    }
    level.Nav().Graph.Init(chain);
    // No frame passes before the checks, so this one call has to fill the whole chain.
    level.Nav().MarkReachable(chain.front());
    EXPECT_TRUE(chain.back()->Reachable);
    EXPECT_FALSE(level.Nav().Graph.IsRunning());
}

}  // namespace
