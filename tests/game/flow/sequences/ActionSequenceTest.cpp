/*
 * Plays lists of scripted steps in small scenes and checks what the steps do, in which order and
 * how long they hold up the ones after them. A test puts its steps into the `Script` object
 * through the fixture, starts that list, then moves the stage's clock and reads the notes the
 * steps left. Reading takes the notes away, so an expectation covers the time since the last
 * reading. The ring test needs no fixture: its list starts itself again.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "tests/game/flow/Notebook.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

class Sequences : public testing::Test {
protected:
    /// `Script` holds the steps. `Lift` and `PausedLift` can rise by 2 in a second; locking the input notes a C.
    void Load(std::string_view steps) {
        stage.Write("clips/Rise.yaml", "curves: {.: {position.y: {0: 0, 1: 2}}}");
        stage.Load(Notebook::Scene(R"(
            - {name: Level, components: {LevelController: {}}}
            - {name: Lift, components: {Animation: {Clips: [clips/Rise]}}}
            - {name: PausedLift, components: {Animation: {Clips: [clips/Rise]}, RealtimeAnimationPlayer: {}}}
            - {name: Listener, components: {LevelEventActionList: {EventKind: InputLocked, Sequence: {Actions: [$C]}}}}
            - {name: Inner, components: {NamedMarker: {}, ActionListComponent: {Sequence: {Actions: [$Slowly]}}}}
            - {name: Script, components: {ActionListComponent: {Sequence: {Actions: [)" +
                                   std::string(steps) + "]}}}}"));
        stage.Step();
    }
    void Run() { stage.Get<ActionListComponent>("Script").Run(); }
    std::string Notes() { return Notebook::Take(stage); }
    std::string NotesAfter(float seconds) { return stage.Wait(seconds), Notes(); }

    Stage stage{Notebook::Options()};
};

TEST_F(Sequences, EachStepWaitsForTheOneBefore) {
    Load("$A, $Slowly, {Kind: Wait, Duration: 2}, {Kind: RaiseEvent, EventKind: InputLocked}, $B");
    Run();
    // `Slowly` writes X at once and holds the list until its Z, about a second later. The 2 second
    // wait begins only then, so it ends near 3 seconds.
    EXPECT_EQ(Notes(), "AX");
    EXPECT_EQ(NotesAfter(0.9f), "Y");
    EXPECT_EQ(NotesAfter(2), "Z");

    std::string notes;
    // 2.9 seconds have passed, so the event is due within the 0.3 allowed. The notes are kept from
    // inside the condition because reading empties them: a second reading would lose the C.
    stage.WaitUntil([&] { return !(notes = Notes()).empty(); }, 0.3f);
    EXPECT_EQ(notes, "C");
    stage.Step();
    EXPECT_EQ(Notes(), "B");
}

TEST_F(Sequences, WithoutWaitingAMethodIsCutShortButAClipPlaysOn) {
    Load(
        "{Target: Notebook, ComponentTypeName: Notebook, MethodName: Slowly, WaitForCompletion: false}, "
        "{Kind: PlayClip, Target: Lift, Clip: clips/Rise, WaitForCompletion: false}, $A");
    Run();
    EXPECT_EQ(Notes(), "XA");
    // Y and Z never come, since an unawaited method is not carried on past its first part, while
    // the unawaited clip still reaches its end at 2.
    EXPECT_EQ(NotesAfter(2), "");
    EXPECT_FLOAT_EQ(stage.PositionOf("Lift").y, 2);
}

TEST_F(Sequences, OnlyARealtimeClipRunsWhileTheGameIsPaused) {
    Load(
        "{Kind: PlayRealtimeClip, Target: PausedLift, Clip: clips/Rise}, $A, "
        "{Kind: PlayClip, Target: Lift, Clip: clips/Rise}, $B");
    // At scale 0 frames still pass but game time stands still. The clip lasts a second, or 60
    // frames: after 50 it still holds the list, after 250 it is done, and then `PlayClip` holds
    // the list until time moves again.
    Time::SetScale(0);
    Run();
    stage.Step(50);
    EXPECT_EQ(Notes(), "");
    stage.Step(200);
    EXPECT_EQ(Notes(), "A");
    Time::SetScale(1);
    EXPECT_EQ(NotesAfter(1.1f), "B");
}

TEST_F(Sequences, SkippedStepsAllFinishAtOnceAndStayFinished) {
    Load(
        "{Kind: Wait, Duration: 5}, $Slowly, {Kind: PlayClip, Target: Lift, Clip: clips/Rise}, "
        "{Kind: PlayRealtimeClip, Target: PausedLift, Clip: clips/Rise}, {Kind: RaiseEvent, EventKind: InputLocked}, "
        "{Kind: PostSound, AudioEventName: Bell}, $A");
    SequenceAction::set_Skip(true);
    Run();
    SequenceAction::set_Skip(false);
    // No frame has passed since `Run`, so the whole list ended within that call. Notes written
    // while skipping are in lower case, and the sound is left out.
    EXPECT_EQ(Notes(), "xca");
    EXPECT_EQ(stage.CountLogged("Bell"), 0);
    for (const int frames : {0, 5, 120}) {
        stage.Step(frames);
        EXPECT_FLOAT_EQ(stage.PositionOf("Lift").y, 2) << frames;
        EXPECT_FLOAT_EQ(stage.PositionOf("PausedLift").y, 2) << frames;
    }
    EXPECT_EQ(Notes(), "");
}

TEST_F(Sequences, AStepStopsWaitingForAListThatIsDestroyed) {
    Load(
        "{Kind: InvokeOnMarker, MarkerName: Inner, ComponentTypeName: ActionListComponent, MethodName: RunRoutine}, "
        "$A");
    Run();
    EXPECT_EQ(NotesAfter(1.2f), "XYZA");

    Run();
    // X was written before this. Y still comes, Z does not, and the outer list goes on to A
    // instead of waiting forever.
    Scene::Destroy(stage.Find("Inner"));
    EXPECT_EQ(NotesAfter(1.2f), "XYA");
}

TEST_F(Sequences, AListRunByAnotherComponentEndsWhenItIsDestroyed) {
    Load("$Slowly, $A");
    stage.Get<LevelController>("Level").StartCoroutine(stage.Get<ActionListComponent>("Script").RunRoutine());
    stage.Step(2);
    Scene::Destroy(stage.Find("Script"));
    EXPECT_EQ(NotesAfter(1.2f), "XY");
}

TEST_F(Sequences, AStepBindsWhateverContentSaysOfItsBinding) {
    Load("{IsBound: true, Target: Notebook, ComponentTypeName: Notebook, MethodName: A}");
    Run();
    EXPECT_EQ(Notes(), "A");
}

TEST_F(Sequences, AStepThatCannotBindWarnsAndIsPassedOver) {
    // The first five steps fail at different points: no target, an unknown type, a component the
    // target lacks, an unknown method, and a marker name borne only by an object without a
    // `NamedMarker`. The A proves that the list goes on.
    Load(
        "{MethodName: Lost}, {Target: Lift, ComponentTypeName: Winch}, {Target: Lift, ComponentTypeName: Notebook}, "
        "{Target: Notebook, ComponentTypeName: Notebook, MethodName: D}, {Kind: InvokeOnMarker, MarkerName: Lift}, $A");
    Run();
    EXPECT_EQ(Notes(), "A");
    for (const char* warning : {"no target: call Lost", "no component type Winch", "no Notebook on Lift",
                                "no method D in Notebook", "No marker is named Lift"}) {
        EXPECT_EQ(stage.CountLogged(warning), 1) << warning;
    }
}

TEST(SequenceRings, EndInOneErrorInsteadOfAHang) {
    // One run of the ring's list calls `Run` on the same component twice, through the anchor and
    // its alias, so unchecked calls would double at each depth. A single error must end them all.
    Stage stage(R"(
        - name: Ring
          components:
            ConditionalSequence:
              SecondSequence:
                Actions: [&again {Target: Ring, ComponentTypeName: ConditionalSequence, MethodName: Run}, *again]
            SequenceOnStart: {Sequence: {Actions: [*again]}}
    )");
    stage.Step(2);
    EXPECT_EQ(stage.CountLogged("RecursionError"), 1);
    stage.TakeError("RecursionError");
}

}  // namespace
}  // namespace game
