/*
 * Runs props in small stages and checks where they stand, what they play and what they show after
 * a known time. Most scenes that need a camera rig or a player are wrapped by Level, which puts a
 * rig, a player and a floor tile in front of the objects under test. Expected values follow from
 * the numbers in the YAML, and where a component picks at random, the tests check bounds or sample
 * at times that hold for every possible pick. The last test loads the prop prefabs of the content
 * folder together and reads the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/Animation.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/LineRenderer.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/presentation/props/AnimatedProp.h"
#include "game/presentation/props/FoundObjectAnimationPlayer.h"
#include "game/presentation/props/IdleJitter.h"
#include "game/presentation/props/PropSetters.h"
#include "game/presentation/props/RandomIdleAnimation.h"
#include "game/presentation/props/RandomWobble.h"
#include "tests/support/Near.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace engine;
using test::Near;
using test::Stage;

// Takes the objects as YAML flow text without the outer brackets, separated by commas, because the
// brackets are added here around them and the three fixed objects.
std::string Level(const std::string& objects) {
    return "[{name: Rig, prefab: LevelRig}, {name: Player, prefab: Player}, {name: Quay, prefab: Tile, components: "
           "{RegionMarker: {}}}, " +
           objects + "]";
}

TEST(SimpleMotions, EachIsWhereItsLawPutsItAfterASecond) {
    Stage stage(R"(
      - {name: Bob, position: [1, 0, 0], components: {Bobbing: {Offset: [0, 1, 0]}}}
      - {name: Centred, components: {Bobbing: {Offset: [0, 0, 4], Centred: true, Period: 4, Phase: 0.25}}}
      - {name: Wheel, rotation: [0, 90, 0], components: {ConstantRotation: {Speed: 72}}}
      - {name: Side, components: {WanderAreaPlane: {Size: [1, 3]}}}
      - {name: Shifted, position: [0, 1, 0], components: {PeriodicOffset: {OffsetSource: "Side:WanderAreaPlane", Scale: 2}}}
      - {name: Rope, components: {LineRenderer: {}, TwoPointLine: {Line: ., PointA: Bob, PointB: Shifted}}})",
                {.frameSeconds = 0.25});
    stage.Step(5);
    EXPECT_TRUE(Near(stage.PositionOf("Bob"), {1, 1, 0}));
    // A second is a quarter of the period of 4, and with the phase of 0.25 that makes half a
    // cycle. A centred motion swings by half its offset to each side, so it stands at -4 / 2 = -2.
    EXPECT_TRUE(Near(stage.PositionOf("Centred"), {0, 0, -2}));
    // The turn is added in each of the five frames: 72 * 5 * 0.25 = 90 degrees, which brings the
    // wheel's up to +x, where its forward was.
    EXPECT_TRUE(Near(stage.Find("Wheel").GetTransform().Up(), Vector3::Right()));
    EXPECT_TRUE(Near(stage.PositionOf("Shifted"), {2, 7, -2}));
    // The ends have to match where Bob and Shifted stand in this same frame, so the line must be
    // laid after both have moved.
    EXPECT_TRUE(Near(stage.Get<LineRenderer>("Rope").Positions[0], {1, 1, 0}));
    EXPECT_TRUE(Near(stage.Get<LineRenderer>("Rope").Positions[1], {2, 7, -2}));
}

TEST(RandomBillboard, FacesTheCameraUprightOrExactly) {
    Stage stage(Level(R"({name: Signs, children: [{name: Upright, components: {RandomBillboard: {}}},
                                                  {name: Exact, components: {RandomBillboard: {FaceMode: 1, Wobble: true}}}]})"));
    float widest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        stage.Step();
        // (1, 2, 1) is at right angles to the facing direction (-1, 1, -1), so it is the up of a
        // sign that does not wobble, and the angle to it is the wobble alone. Angle ignores
        // length, so it needs no normalizing.
        widest = Mathf::Max(widest, Vector3::Angle(stage.Find("Exact").GetTransform().Up(), {1, 2, 1}));
    }
    EXPECT_NEAR(widest, 10, 0.1f);
    // The wobble turns about the facing direction, so the forward stays exact at whatever frame
    // the loop ended.
    EXPECT_TRUE(Near(stage.Find("Exact").GetTransform().Forward(), Vector3{-1, 1, -1}.Normalized()));
    // The same direction with its height left out, which keeps the sign vertical.
    EXPECT_TRUE(Near(stage.Find("Upright").GetTransform().Forward(), Vector3{-1, 0, -1}.Normalized()));
}

TEST(PropSetters, ChangeLayersAndTheRotationsOfActiveObjects) {
    Stage stage(R"(
      - {name: On, components: {EulerAnglesPreset: {PresetB: [0, 90, 0]}, LayerSetter: {TargetObject: Off, LayerName: Water}}}
      - {name: Off, active: false, components: {EulerAnglesPreset: {PresetB: [0, 90, 0]}, LayerSetter: {TargetObject: On, LayerName: Lava}}})");
    // Called on the class, not on an object: it looks for the presets itself and passes over those
    // on inactive objects, so Off keeps its rotation.
    EulerAnglesPreset::ApplyAllB();
    EXPECT_TRUE(Near(stage.Find("On").GetTransform().EulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(Near(stage.Find("Off").GetTransform().EulerAngles(), {0, 0, 0}));
    stage.Get<LayerSetter>("On").ApplyLayer();
    // Unlike the preset, the layer is set on an inactive target too. Water is layer 4.
    EXPECT_EQ(stage.Find("Off").GetLayer(), 4);
    // Lava is no known layer name, which has to be an error and not a silent fallback to some
    // layer.
    EXPECT_THROW(stage.Get<LayerSetter>("Off").ApplyLayer(), ArgumentError);
}

TEST(RandomWobble, RunsDownTheShortWayUnderAWalkerAndSinks) {
    Stage stage(Level(
        R"({name: Float, components: {RandomWobble: {Offset: [0, 2, 0], Rider: Player, SinkDepth: 0.5, LoadRate: 0.5, SettleSpeed: 0.1}}})"));
    auto& wobble = stage.Get<RandomWobble>("Float");
    stage.Wait(1);
    wobble.CycleTime = 3;
    stage.Step();
    EXPECT_NEAR(stage.PositionOf("Float").y, 1, 0.01f);

    wobble.CycleTime = 3.5f;
    // The tile under the player becomes the float's brush only now, so the first half of the test
    // ran without a load.
    wobble.Brush = stage.Find("Quay").GetComponent<NavBrushComponent>();
    stage.Step();
    // The time goes to 0.5 and then down by one SettleSpeed of 0.1, instead of counting back from
    // 3.5 through 3.4. That is the short way to the bottom.
    EXPECT_FLOAT_EQ(wobble.CycleTime, 0.4f);
    stage.Wait(1);
    EXPECT_EQ(wobble.SettleState, WobbleSettleState::Settled);
    // The bottom of the swing is half the offset below the start, at -1, and the load presses the
    // float SinkDepth further: -1 - 0.5 = -1.5.
    EXPECT_NEAR(stage.PositionOf("Float").y, -1.5f, 0.001f);
}

TEST(IdleJitter, AHeldShakeStaysNearAndSpringsBackButNotWhileSkipping) {
    Stage stage("[{name: Lid, components: {IdleJitter: {}}}]");
    IdleJitter& jitter = stage.Get<IdleJitter>("Lid");
    // The lid starts at the origin, so the length of its position is its distance from rest. The
    // widest value over many frames is used because a single frame might catch the shake passing
    // through the middle.
    const auto widestOver = [&](int frames) {
        float widest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            stage.Step();
            widest = Mathf::Max(widest, stage.PositionOf("Lid").Magnitude());
        }
        return widest;
    };

    // Both calls are made while skipping and must be dropped, not put off: after Skip is cleared
    // the lid still does not move.
    SequenceAction::set_Skip(true);
    jitter.Shake();
    jitter.HoldShake();
    SequenceAction::set_Skip(false);
    EXPECT_EQ(widestOver(10), 0);

    jitter.HoldShake();
    EXPECT_LT(widestOver(120), 5);
    // Measured after 120 frames of shaking, so it shows that a held shake does not die down by
    // itself.
    EXPECT_GT(widestOver(60), 0.1f);
    jitter.ReleaseShake();
    stage.Wait(4);
    EXPECT_LT(widestOver(10), 0.001f);
}

TEST(IdleJitter, LeavesItsObjectToAClipUntilThatCallsResume) {
    Stage stage(R"(
      - name: Lid
        components:
          Animation: {Clips: [{name: Hop, curves: {.: {position.y: {0: 0, 1: 2}}}, events: [{time: 1, call: Resume}]}]}
          IdleJitter: {Clip: {name: Hop}})");
    IdleJitter& jitter = stage.Get<IdleJitter>("Lid");
    jitter.PlayClip();
    // Just before the event at the clip's end. The height above 1.5 comes from the clip's rise to
    // 2, while the jitter is inactive and leaves the object alone.
    stage.Wait(0.9f);
    EXPECT_FALSE(jitter.Active);
    EXPECT_GT(stage.PositionOf("Lid").y, 1.5f);
    // The event at 1 s calls Resume, and from there the jitter pulls the lid from height 2 back to
    // its rest position.
    stage.Wait(4);
    EXPECT_TRUE(Near(stage.PositionOf("Lid"), {}, 0.001f));
}

TEST(AnimatedProp, LoopsItsSequenceUntilDisabledAndShowsItsSourcesValue) {
    Stage stage(
        Level(R"({name: Prop, components: {ConstantRotation: {Speed: 0.75}, MeshRenderer: {Material: materials/Plain},
        Animation: {PlayAutomatically: false, Clip: {name: Nod, length: 1}},
        AnimatedProp: {Anim: ., TargetRenderer: ., ValueSource: "Prop:ConstantRotation", WaitMinA: 1, WaitMaxA: 1.2, Sequence: {Actions: [
          {Kind: Invoke, Target: Prop, ComponentTypeName: AnimatedProp, MethodName: WaitRandomA},
          {Kind: Invoke, Target: Prop, ComponentTypeName: AnimatedProp, MethodName: PlayAndWait},
          {Kind: Invoke, Target: Prop, ComponentTypeName: AnimatedProp, MethodName: RestartSequence}]}}}})"));
    const Animation& animation = stage.Get<Animation>("Prop");
    // The samples fall at 0.7, 1.8, 2.5 and 3.6 s. With a wait of 1 to 1.2 s and a clip of 1 s,
    // the first play begins by 1.2 and ends after 2, and the second begins by 3.4 and ends after
    // 4, so each sample holds for every random wait.
    for (bool playing : {false, true, false, true}) {
        stage.Wait(playing ? 1.1f : 0.7f);
        EXPECT_EQ(animation.IsPlaying(), playing) << Time::Now();
    }
    EXPECT_EQ(stage.Get<Renderer>("Prop").SharedMaterial()->GetFloat("_Glow"), 0.75f);

    stage.Get<AnimatedProp>("Prop").Disable();
    // Lets a clip that was playing when the prop was disabled run out. The 4 s after it are longer
    // than the longest wait of 1.2 s, so a loop that went on would show.
    stage.Wait(1);
    EXPECT_FALSE(stage.WaitUntil([&] { return animation.IsPlaying(); }, 4));
}

TEST(RandomIdleAnimation, SeatsThePlayerAndStartsTheCompanyOutOfStep) {
    Stage stage(Level(R"(
        {name: Seat, position: [3, 0, 0], components: {Animation: {Clips: [{name: Idle, length: 1}]}, ParticleSystem: {PlayOnAwake: false}}},
        {name: Boat, position: [0, 5, 0]},
        {name: Crew, components: {RandomIdleAnimation: {Seat: Seat, Anchor: Boat, Particles: Seat, AnimationRoot: "Crew:Transform"}}, children: [
          {name: Cook, components: {Animation: {Clips: [{name: Idle, length: 2}]}}},
          {name: Mate, components: {Animation: {Clips: [{name: Idle, length: 2}]}}}]})"));
    stage.Step(5);
    EXPECT_FALSE(stage.Get<Animation>("Cook").IsPlaying());
    stage.Get<RandomIdleAnimation>("Crew").StartSeatedIdle();
    // The player ends up at the anchor, not at (3, 0, 0) where the seat began, since the seat
    // itself is moved under Boat. That is why it is looked up as Boat/Seat from here on.
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {0, 5, 0}));
    // Longer than either clip, so one that started at once and did not repeat would have stopped
    // by now.
    stage.Wait(3);
    for (const char* name : {"Boat/Seat", "Cook", "Mate"}) EXPECT_TRUE(stage.Get<Animation>(name).IsPlaying()) << name;
    // Both clips are 2 s long, so equal start times would give equal times here.
    EXPECT_NE(stage.Get<Animation>("Cook").GetState("Idle")->Time, stage.Get<Animation>("Mate").GetState("Idle")->Time);
    EXPECT_TRUE(stage.Get<ParticleSystem>("Boat/Seat").IsPlaying());
}

TEST(FoundObjectAnimationPlayer, OpensOnEachTapUntilTheBodyHasLandedInIt) {
    Stage stage(Level(R"(
        {name: Chest, position: [3, 0, -3], components: {BoxCollider: {}, Animation: {},
          FoundObjectAnimationPlayer: {BoxAnimation: Lid, FoundObject: Pearl, EmptyObject: Moth, HiddenWhenFound: Stone}}, children: [
          {name: Lid, components: {Animation: {PlayAutomatically: false, Clip: {name: Open, curves: {.: {position.y: {0: 0, 1: 1}}}}}}},
          {name: Pearl, active: false, components: {Animation: {Clip: {name: Rise, length: 1}}}},
          {name: Moth, active: false, components: {Animation: {Clip: {name: Rise, length: 1}}}},
          {name: ArrivalWatcher, position: [0, 1, 0], components: {EmptyMarker: {}, RigidbodyWatcher: {Body: Stone, Target: "ArrivalWatcher:EmptyMarker"}}}]},
        {name: Stone, prefab: props/Ball, position: [3, 4, -3], components: {Rigidbody: {UseGravity: false}}})"));
    // Returns whether the content was out with the lid fully open at 4.5 s. The checks at 6 s hold
    // for every tap, even one that opens nothing: the content is hidden and the lid is shut again.
    const auto tapAndSee = [&](const char* content) {
        stage.TapOn("Chest");
        stage.Wait(4.5f);
        const bool seen = stage.Find(content).IsActiveSelf() && stage.PositionOf("Lid").y == 1;
        stage.Wait(1.5f);
        EXPECT_FALSE(stage.Find(content).IsActiveSelf());
        EXPECT_EQ(stage.PositionOf("Lid").y, 0);
        return seen;
    };
    stage.Wait(0.6f);
    EXPECT_TRUE(tapAndSee("Moth"));

    // Until now the stone hung at height 4, above the watcher. It starts to fall with this tap,
    // and landing turns the chest's content from Moth to Pearl.
    stage.Get<Rigidbody>("Stone").UseGravity = true;
    EXPECT_TRUE(tapAndSee("Pearl"));
    EXPECT_FALSE(stage.Get<EmptyMarker>("ArrivalWatcher").IsEnabled());
    EXPECT_FALSE(stage.Find("Stone").IsActiveSelf());
    EXPECT_TRUE(stage.Get<FoundObjectAnimationPlayer>("Chest").Found);
    // Once the body has been found the chest no longer opens, so nothing is seen although the
    // checks inside still pass.
    EXPECT_FALSE(tapAndSee("Pearl"));
}

TEST(PropPrefabs, AllRunInALevelWithoutAComplaint) {
    std::string objects = "{name: Area, components: {WanderArea: {}}, children: [";
    // Reads the folder instead of a list, so a new prefab is covered as soon as its file is there.
    for (const auto& file : std::filesystem::directory_iterator(test::ContentFolder() + "/prefabs/props")) {
        objects += Format("{{prefab: props/{}, position: [4, 0, 0]}}, ", file.path().stem().string());
    }
    // The comma left after the last prefab is allowed in a YAML flow sequence.
    Stage stage(Level(objects + "]}"));
    stage.Wait(3);
    for (const LogEntry& entry : stage.Log()) EXPECT_EQ(entry.type, LogType::Message) << entry.text;
}

}  // namespace
}  // namespace game
