/*
 * Checks in which frame coroutines, delayed calls and posted messages run, and what ends them
 * early. The fixture puts one Witness into a scene, runs a frame and empties the diary, so the
 * lines a test finds there come from its own steps.
 */
#include <gmock/gmock.h>

#include "tests/engine/scene/Witness.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Scheduling : testing::Test {
    Scheduling() {
        stage.Step();
        Witness::TakeDiary();
    }

    Stage stage{"- {name: A, components: {Witness: {}}}", WithWitnesses()};
    // Has to follow the stage, because members are built in this order and the object lives in the
    // stage's scene.
    Witness& a = stage.Get<Witness>("A");
};

Routine NoteFrames(Witness& witness, std::vector<int>& frames) {
    co_yield NextFrame;
    frames.push_back(Time::FrameCount());
    co_yield WaitForEndOfFrame;
    frames.push_back(Time::FrameCount());
    co_yield WaitForSeconds(0.5f);
    frames.push_back(Time::FrameCount());
    co_yield witness.StartCoroutine("CountDown", 2);
    frames.push_back(Time::FrameCount());
    co_yield Routine();
    co_yield witness.CountDown(1);
    frames.push_back(Time::FrameCount());
}

Routine ThrowAfter(int frames) {
    while (frames-- > 0) co_yield NextFrame;
    throw ArgumentError("on purpose");
}

// A start begins another one before it returns, so the nesting would have no end if the scheduler
// did not refuse it.
Routine StartItself(Witness& witness) {
    witness.StartCoroutine(StartItself(witness));
    co_return;
}

TEST_F(Scheduling, EachKindOfWaitEndsInItsFrame) {
    std::vector<int> frames;
    a.StartCoroutine(NoteFrames(a, frames));
    stage.Step(60);
    // The end of frame 2 is still frame 2, and 0.5 s are 30 frames, which gives 32. CountDown(2)
    // lasts two frames, the empty Routine none and CountDown(1) one.
    EXPECT_THAT(frames, ElementsAre(2, 2, 32, 34, 35));
}

TEST_F(Scheduling, ACoroutineOutlivesDisablingButNotDeactivationEvenFromInside) {
    // Runs inside the coroutine as it notes 3. Switching the object off ends the coroutine even
    // though it is on again at once, so 2 is not noted.
    a.on["3"] = [&] {
        a.GetGameObject().SetActive(false);
        a.GetGameObject().SetActive(true);
    };
    a.StartCoroutine("CountDown", 4);
    a.SetEnabled(false);
    stage.Step(5);
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("A.4", "A.OnDisable", "A.3"));

    a.on["2"] = [&] { Scene::DestroyImmediate(a.GetGameObject()); };
    a.StartCoroutine("CountDown", 2);
    stage.Step(3);
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("A.2", "A.OnDestroy"));
}

TEST_F(Scheduling, AnErrorReachesTheStarterAtFirstAndTheLogLater) {
    EXPECT_THROW(a.StartCoroutine(ThrowAfter(0)), ArgumentError);
    EXPECT_THROW(a.StartCoroutine(StartItself(a)), RecursionError);
    EXPECT_THROW(a.StartCoroutine("CountDown", 1.5f), ArgumentError);
    // This one gets past its first yield and throws a frame later, when its starter has long
    // returned.
    a.StartCoroutine(ThrowAfter(1));
    stage.Step(3);
    EXPECT_EQ(stage.CountLogged("ArgumentError: on purpose"), 1);
    EXPECT_TRUE(stage.TakeError("A (Witness) in a coroutine"));
}

TEST_F(Scheduling, DelayedCallsFollowGameTimeAndCanBeCancelled) {
    // Due at 0.5, 1.5 and 2.5 s of game time. The two seconds at scale 0 do not count, and the
    // cancelling comes before the third call.
    a.InvokeRepeating("Ring", 0.5f, 1);
    Time::SetScale(0);
    stage.Wait(2);
    EXPECT_THAT(Witness::TakeDiary(), IsEmpty());
    Time::SetScale(1);
    stage.Wait(2);
    a.CancelInvoke("Ring");
    stage.Wait(2);
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("A.Ring", "A.Ring"));
}

TEST_F(Scheduling, MessagesArriveInTheNextFrame) {
    Scene::PostMessage("A", "Note", "hello");
    Scene::PostMessage("A", "Ring", "ignored");
    Scene::PostMessage("Nobody", "Ring", "");
    EXPECT_THAT(Witness::TakeDiary(), IsEmpty());
    stage.Step();
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("A.hello", "A.Ring"));
    EXPECT_EQ(stage.CountLogged("found no receiver"), 1);
}

}  // namespace
}  // namespace test
