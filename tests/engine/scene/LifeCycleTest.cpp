/*
 * Checks when the engine calls its components and what happens when those callbacks throw, destroy
 * objects or change scenes. Witness components note their callbacks in a shared diary, and
 * functions stored in on, under a callback's name, run extra code inside that callback. TakeDiary
 * hands over the entries and empties the diary, so each comparison covers what happened since the
 * last take. The transform tests at the end use plain objects and check positions instead.
 */
#include <gmock/gmock.h>

#include "tests/engine/scene/Witness.h"
#include "tests/support/Near.h"

namespace test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(LifeCycle, PhasesGoByOrderNumberAndThenByHierarchy) {
    Stage stage(R"(
        - {name: Late, components: {LateWitness: {}}}
        - {name: A, components: {FrameWitness: {}}, children: [{name: Off, components: {Witness: {enabled: false}}}]}
        - {name: Hidden, active: false, components: {Witness: {}}}
        - {name: B, components: {FrameWitness: {}}})",
                WithWitnesses());
    // Late stands first in the scene but has a later order number. A disabled component still
    // wakes, only without OnEnable, while an inactive object gets neither call.
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("A.Awake", "Off.Awake", "B.Awake", "Late.Awake", "A.OnEnable",
                                                  "B.OnEnable", "Late.OnEnable"));

    // Activation takes effect inside the call: Hidden wakes in the middle of B's Start and still
    // gets its own Start in the same phase, before Late.
    stage.Get<Witness>("B").on["Start"] = [&] { stage.Find("Hidden").SetActive(true); };
    stage.Step();
    EXPECT_THAT(Witness::TakeDiary(),
                ElementsAre("A.Start", "B.Start", "Hidden.Awake", "Hidden.OnEnable", "Hidden.Start", "Late.Start",
                            "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));

    // As a child of B, A now comes after it. The change of parent itself triggers no callback.
    stage.Find("A").GetTransform().SetParent(stage.Find("B").GetTransform());
    stage.Step();
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("B.Update", "A.Update", "B.LateUpdate", "A.LateUpdate"));
}

TEST(LifeCycle, ACallbackThatThrowsIsLoggedAndRunsAgain) {
    Stage stage("- {name: Top, children: [{name: A, components: {FrameWitness: {}}}]}", WithWitnesses());
    // Both functions throw on purpose, one by using an empty reference and one by a bad index. Two
    // frames with two errors each show that a throw stops neither the later phase nor the next
    // frame.
    stage.Get<Witness>("A").on["Update"] = [] { Ref<Transform>()->Position(); };
    stage.Get<Witness>("A").on["LateUpdate"] = [] { At(std::vector<int>(2), -1); };
    stage.Step(2);
    EXPECT_EQ(stage.CountLogged("NullReferenceError: the Transform"), 2);
    EXPECT_EQ(stage.CountLogged("IndexError: index -1"), 2);
    EXPECT_TRUE(stage.TakeError("Top/A (FrameWitness) in Update"));
    EXPECT_TRUE(stage.TakeError("in LateUpdate"));
}

TEST(LifeCycle, DestructionWaitsForTheFramesEndUnlessImmediate) {
    Stage stage(R"(
        - {name: A, components: {FrameWitness: {}}}
        - {name: B, components: {FrameWitness: {}}}
        - {name: C, components: {FrameWitness: {}}})",
                WithWitnesses());
    // Gets the Start calls over with, so that they do not appear in the diary below.
    stage.Step();
    const Ref<Witness> a = stage.Get<Witness>("A"), b = stage.Get<Witness>("B"), c = stage.Get<Witness>("C");
    // The plain pointer is needed because the reference a reads as empty once the object is
    // destroyed. The component itself must stay usable until its running callback returns, which
    // the note after the destruction proves.
    a->on["Update"] = [&, self = a.Get()] {
        Scene::Destroy(c->GetGameObject());
        Scene::DestroyImmediate(b);
        Scene::DestroyImmediate(self->GetGameObject());
        EXPECT_TRUE(!a && !b && c);
        self->Note("StillHere");
    };
    Witness::TakeDiary();
    stage.Step();
    // B is gone before its turn and never updates. C, destroyed without haste, still completes the
    // frame.
    EXPECT_THAT(Witness::TakeDiary(),
                ElementsAre("A.Update", "B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy", "A.StillHere",
                            "C.Update", "C.LateUpdate", "C.OnDisable", "C.OnDestroy"));
    // A new object may take over the freed storage, and the old references must not come to life
    // by pointing to it.
    Scene::Create("TakesTheFreedCells")->AddComponent<Witness>();
    EXPECT_TRUE(!a && !b && !c);
}

TEST(LifeCycle, ADyingObjectMayDestroyItsParentAndCreateOthers) {
    Stage stage("- {name: Top, components: {Witness: {}}, children: [{name: A, components: {Witness: {}}}]}",
                WithWitnesses());
    // A is halfway through its own destruction when it destroys its parent, which would in turn
    // destroy A, so the engine must not process it twice or lose its place.
    stage.Get<Witness>("A").on["OnDestroy"] = [&] {
        Scene::DestroyImmediate(stage.Find("Top"));
        Scene::Create("Heir")->AddComponent<FrameWitness>();
    };
    Scene::Destroy(stage.Find("A"));
    stage.Step(2);
    EXPECT_FALSE(Scene::Find("Top"));
    // Heir is created at the end of the first frame, so it updates once, in the second.
    EXPECT_THAT(Witness::TakeDiary(), Contains("Heir.Update").Times(1));
}

TEST(LifeCycle, CallbacksThatUndoEachOtherEndInAnError) {
    Stage stage("- {name: A, components: {Witness: {}}}", WithWitnesses());
    Witness& a = stage.Get<Witness>("A");
    // Each callback reverses the change that called it, so the nesting would go on until the stack
    // ran out; the engine has to cut it off and report it.
    a.on["OnDisable"] = [&] { a.GetGameObject().SetActive(true); };
    a.on["OnEnable"] = [&] { a.GetGameObject().SetActive(false); };
    a.GetGameObject().SetActive(false);
    EXPECT_TRUE(stage.TakeError("RecursionError"));
}

TEST(LifeCycle, ASceneChangeKeepsOnlyPersistentObjectsAndAFaultyOneKeepsAll) {
    Stage stage("[{name: Stays, components: {Witness: {}}}, {name: Goes, components: {Witness: {}}}]", WithWitnesses());
    // Nope is not a field of Witness, which makes the whole scene unusable.
    stage.Write("scenes/Faulty.yaml", "objects: [{name: X, components: {Witness: {Nope: 1}}}]");
    stage.Write("scenes/Next.yaml", "objects: [{name: New, components: {Witness: {}}}]");
    Scene::DontDestroyOnLoad(stage.Find("Stays"));
    stage.Step();
    Witness::TakeDiary();

    Scene::Load("Faulty");
    stage.Step();
    EXPECT_TRUE(stage.TakeError("scenes/Faulty.yaml:1:"));
    // The faulty scene is rejected before anything is touched: no object is destroyed and X never
    // wakes.
    EXPECT_THAT(Witness::TakeDiary(), IsEmpty());

    Scene::Load("Next");
    // Load only asks for the change, and the old scene stays loaded until the next frame. There
    // the old objects go before the new ones wake, and Stays hears nothing of it.
    EXPECT_EQ(Scene::LoadedName(), "Test");
    stage.Step();
    EXPECT_THAT(Witness::TakeDiary(), ElementsAre("Goes.OnDisable", "Goes.OnDestroy", "New.Awake", "New.OnEnable"));
    EXPECT_EQ(Scene::Top().GetTransform().Child(1).GetName(), "Stays")
        << "survivors must not hide the new scene's names";
}

TEST(Transforms, FollowTheirParentsAndKeepTheirWorldPoseWhenHandedOver) {
    Stage stage(R"(
        - {name: Arm, position: [1, 0, 0], rotation: [0, 90, 0], scale: [2, 2, 2], children: [{name: Hand, position: [0, 0, 1]}]}
        - {name: Shelf, position: [0, 5, 0]})");
    Transform& arm = stage.Find("Arm").GetTransform();
    Transform& hand = stage.Find("Hand").GetTransform();
    // The Hand's offset of 1 along z is doubled by the Arm's scale and turned to +x: 1 + 2 = 3.
    EXPECT_TRUE(Near(hand.Position(), {3, 0, 0}));
    arm.Translate({0, 1, 0});
    EXPECT_TRUE(Near(hand.Position(), {3, 1, 0}));
    // The way back: 2 units along +x from the Hand are its forward, halved by the scale to 1.
    EXPECT_TRUE(Near(hand.InverseTransformPoint({5, 1, 0}), {0, 0, 1}));
    // The Hand is the Arm's child, so this would close a circle in the hierarchy.
    EXPECT_THROW(arm.SetParent(hand), ArgumentError);

    hand.SetParent(stage.Find("Shelf").GetTransform());
    // The world position (3, 1, 0) is kept, so relative to the Shelf at height 5 it becomes (3,
    // -4, 0). The inherited turn and scale move into the Hand's own values.
    EXPECT_TRUE(Near(hand.LocalPosition(), {3, -4, 0}));
    EXPECT_TRUE(Near(hand.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(hand.LocalScale(), {2, 2, 2}));

    hand.SetPosition({Mathf::kInfinity, 0, 0});
    EXPECT_TRUE(stage.TakeError("not finite"));
    // The infinite position is reported and dropped, since it would spoil whatever is calculated
    // from it.
    EXPECT_TRUE(Near(hand.Position(), {3, 1, 0}));
}

TEST(Transforms, ALoopOverChildrenSurvivesTheirRemoval) {
    Stage stage("- {name: Top, children: [{name: A}, {name: B}, {name: C}]}");
    std::string visited;
    // Each pass removes the current child, by moving it away or destroying it. A loop counting
    // through the live list would skip B once A had left.
    for (Transform& child : stage.Find("Top").GetTransform().Children()) {
        visited += child.GetName();
        child.GetName() == "A" ? child.SetParent(nullptr) : Scene::DestroyImmediate(child.GetGameObject());
    }
    EXPECT_EQ(visited, "ABC");
    EXPECT_EQ(stage.Find("Top").GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace test
