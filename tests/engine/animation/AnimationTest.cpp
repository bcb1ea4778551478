/*
 * Checks clip playback by stepping a small scene in fixed frames and reading back the poses,
 * fields and calls that result. The fixture's Load builds a Rig with two children and the clips
 * under test, given as YAML, and starts a new scene each time, so a table of cases can call it in
 * a loop. Listener sits on the Rig as the target of curves and events. Frame times are exact in
 * binary, which is why many expectations compare floats with plain equality.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include "engine/core/types/TypeRegistry.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using test::Near;

// Gives curves a number, a flag and a colour to write, and events two methods to call. Hear
// appends instead of assigning, so Heard records both the order and the number of the calls.
struct Listener : Behaviour {
    static void Describe(TypeBuilder<Listener>& type) {
        type.Base<Behaviour>();
        type.Field("Level", &Listener::Level);
        type.Field("Flag", &Listener::Flag);
        type.Field("Tint", &Listener::Tint);
        type.Method("Hear", &Listener::Hear);
        type.Method("Vanish", &Listener::Vanish);
    }

    void Hear(const std::string& text) { Heard += text; }
    void Vanish() { Scene::DestroyImmediate(GetGameObject()); }

    float Level = 0;
    bool Flag = false;
    Color Tint;
    std::string Heard;
};

/// An eighth of a second a frame keeps every time exact.
class AnimationTest : public testing::Test {
protected:
    Animation& Load(const std::string& clips) {
        stage.Load(
            "- {name: Rig, children: [{name: Arm, position: [0, 7, 0]}, {name: Leg}], components: {Listener: {}, "
            "Animation: {Clips: [" +
            clips + "]}}}");
        return stage.Get<Animation>("Rig");
    }
    float X(const char* name = "Arm") const { return stage.Find(name).GetTransform().LocalPosition().x; }

    static constexpr const char* kSlide = "{name: Slide, ease: linear, curves: {Arm: {position.x: {0: 0, 1: 8}}}}";
    // Registering Listener is what lets the scenes name it as a component.
    test::Stage stage{{.frameSeconds = 0.125, .registerTypes = [](TypeRegistry& types) { types.Add<Listener>(); }}};
};

// Ten frames make 1.25 s, on a clip of 1 s that moves Arm by 8 a second. Once at half speed gets
// to 0.625, so x is 5. Loop wraps 1.25 to 0.25, giving 2, and -1.25 to 0.75, giving 6. PingPong is
// on its way back at 0.75, also 6. ClampForever stays at 8 and still counts as playing.
TEST_F(AnimationTest, WrapModesAndSpeedDecideWhereAClipEndsUp) {
    const struct {
        WrapMode mode;
        float speed, start, x;
        bool playing;
    } cases[] = {{WrapMode::Once, 1, 0, 8, false},       {WrapMode::Once, -1, 1, 0, false},
                 {WrapMode::Once, 0.5f, 0, 5, true},     {WrapMode::Loop, 1, 0, 2, true},
                 {WrapMode::Loop, -1, 0, 6, true},       {WrapMode::PingPong, 1, 0, 6, true},
                 {WrapMode::ClampForever, 1, 0, 8, true}};
    for (const auto& [mode, speed, start, x, playing] : cases) {
        SCOPED_TRACE(Format("{} at {}", mode, speed));
        Animation& animation = Load(kSlide);
        AnimationState& state = *animation.GetState("Slide");
        state.WrapMode = mode;
        state.Speed = speed;
        state.Time = start;
        for (int frame = 0; frame < 10; ++frame) {
            if (frame < 4) animation.Play("Slide");  // neither rewinds it nor forgets the time that was set
            stage.Step();
        }
        // The y of 7 comes from Load: a curve on position.x must leave the other axes as they
        // were.
        EXPECT_TRUE(Near(stage.PositionOf("Arm"), {x, 7, 0}));
        EXPECT_EQ(animation.IsPlaying(), playing);
        // A clip that has run out is rewound to 0, whichever end it ran out at.
        EXPECT_EQ(state.Time == 0, !playing);
    }
}

TEST_F(AnimationTest, SamplingAtTheEndShowsTheLastPoseEvenOfALoop) {
    Animation& animation = Load(kSlide);
    animation.Play("Slide");
    animation.GetState("Slide")->WrapMode = WrapMode::Loop;
    // Wrapping a time of 1 would give 0 and so the first pose; the last one, 8, is expected.
    animation.GetState("Slide")->SetNormalizedTime(1);
    animation.Sample();
    EXPECT_EQ(X(), 8);
}

// Two frames reach 0.25 on the way from 0 to 4. The inout ease gives 3t² - 2t³ = 0.15625, times 4
// is 0.625. The smooth one also takes account of the third key: a flat start and a slope of 4 at
// the middle key take 0.1875 off that, leaving 0.4375.
TEST_F(AnimationTest, EasesShapeTheWayBetweenKeys) {
    const std::pair<const char*, float> cases[] = {{"linear", 1}, {"step", 0}, {"inout", 0.625f}, {"smooth", 0.4375f}};
    for (const auto& [ease, x] : cases) {
        Load(Format("{{name: A, curves: {{Arm: {{position.x: {{0: 0, 1: 4, 2: 8, ease: {}}}}}}}}}", ease)).Play("A");
        stage.Step(2);
        EXPECT_FLOAT_EQ(X(), x) << ease;
    }
}

TEST_F(AnimationTest, CurvesReachRotationsFlagsFieldsAndOwnMaterials) {
    stage.Write("clips/All.yaml", R"(
ease: linear
curves:
  .:
    rotation.y: {0: 0, 1: 360}
    Listener.Level: {0: 0, 1: 4}
    Listener.Flag: {0: false, 0.75: true}
    Listener.Tint: {0: [0, 0, 0, 0], 1: [1, 0, 0, 1]}
    material._Glow: {0: 0, 1: 1}
  Hat: {active: {0: true, 0.5: false}}
  Missing: {scale: [2, 2, 2]})");
    stage.Load(R"(
      - {name: Other, components: {MeshRenderer: {Material: materials/Plain}}}
      - name: Rig
        children: [{name: Hat}]
        components: {Listener: {}, MeshRenderer: {Material: materials/Plain}, Animation: {Clip: clips/All}})");
    const Listener& listener = stage.Get<Listener>("Rig");
    // Five frames are 0.625 s, just short of the flag's key at 0.75; the sixth lands on it
    // exactly. All the other values are then three quarters of the way. No Play is needed, because
    // the clip is the component's default.
    stage.Step(5);
    EXPECT_FALSE(listener.Flag);
    stage.Step();
    EXPECT_TRUE(listener.Flag);
    EXPECT_EQ(listener.Level, 3);
    EXPECT_TRUE((listener.Tint == Color{0.75f, 0, 0, 0.75f}));
    EXPECT_TRUE(Near(listener.GetTransform().EulerAngles(), {0, 270, 0}));
    EXPECT_FALSE(stage.Find("Hat").IsActiveSelf());
    EXPECT_EQ(stage.Get<Renderer>("Rig").SharedMaterial()->GetFloat("_Glow"), 0.75f);
    // Both renderers name the same material, so a curve that wrote to the shared one would show up
    // on Other too.
    EXPECT_EQ(stage.Get<Renderer>("Other").SharedMaterial()->GetFloat("_Glow"), 0);
    // The path that leads nowhere is reported once, not on each of the six frames.
    EXPECT_EQ(stage.CountLogged("Missing"), 1);
}

TEST_F(AnimationTest, LayersMixingTransformsAndCrossFadesBlend) {
    Animation& animation = Load(R"(
        {name: Low, wrap: Loop, length: 1, curves: {Arm: {position.x: 4}, Leg: {position.x: 4}}},
        {name: High, wrap: Loop, length: 1, curves: {Arm: {position.x: 8}, Leg: {position.x: 8}}},
        {name: Next, wrap: Loop, length: 1, curves: {Leg: {position.x: 12}}})");
    AnimationState& high = *animation.GetState("High");
    high.Layer = 1;
    // High now moves Arm alone. On layer 1 at weight 0.5 it is laid over Low: 8 * 0.5 + 4 * 0.5 =
    // 6 for Arm, while Leg keeps Low's 4. Playing Low does not stop High, since they are on
    // different layers.
    high.AddMixingTransform(stage.Find("Arm").GetTransform());
    animation.Play("High");
    animation.Play("Low");
    high.Weight = 0.5f;
    stage.Step();
    EXPECT_EQ(X("Arm"), 6);
    EXPECT_EQ(X("Leg"), 4);

    // After 0.25 s of a fade of 1 s, Leg is at 4 * 0.75 + 12 * 0.25 = 6. Once the fade is over Low
    // has stopped, but High plays on, as the fade concerns only its own layer.
    animation.CrossFade("Next", 1);
    stage.Step(2);
    EXPECT_EQ(X("Leg"), 6);
    stage.Step(6);
    EXPECT_EQ(X("Leg"), 12);
    EXPECT_FALSE(animation.IsPlaying("Low"));
    EXPECT_TRUE(animation.IsPlaying("High"));

    animation.Play("Low", PlayMode::StopAll);
    EXPECT_FALSE(animation.IsPlaying("High") || animation.IsPlaying("Next"));
}

// Fifteen frames make 1.875 s. Loop passes 0, 0.25 and 1, then 0 and 0.25 again: "abcab". PingPong
// turns at 1 and meets 0.25 on the way back, but has not got to 0 yet: "abcb". At speed 20 a
// single frame covers the whole clip, and still no event may be lost or change places. The events
// are listed out of order on purpose of the check: they must be raised by time.
TEST_F(AnimationTest, EventsAreRaisedOnceEachTimeTheyArePassed) {
    const struct {
        WrapMode mode;
        float speed, start;
        const char* heard;
    } cases[] = {{WrapMode::Once, 1, 0, "abc"},        {WrapMode::Once, -1, 1, "cba"},
                 {WrapMode::Once, 20, 0, "abc"},       {WrapMode::Once, 1, 0.5f, "c"},
                 {WrapMode::Loop, 1, 0, "abcab"},      {WrapMode::PingPong, 1, 0, "abcb"},
                 {WrapMode::ClampForever, 1, 0, "abc"}};
    for (const auto& [mode, speed, start, heard] : cases) {
        Animation& animation = Load(
            "{name: A, events: [{time: 1, call: Hear, text: c}, {time: 0, call: Hear, text: a}, {time: 0.25, call: "
            "Hear, text: b}]}");
        AnimationState& state = *animation.GetState("A");
        state.WrapMode = mode;
        state.Speed = speed;
        state.Time = start;
        animation.Play("A");
        stage.Step(15);
        EXPECT_EQ(stage.Get<Listener>("Rig").Heard, heard) << EnumName(mode) << " at " << speed;
    }
}

TEST_F(AnimationTest, AnEventMayDestroyItsObject) {
    // Both events fall due in the same frame, so the second one comes up when the object it would
    // call is already gone.
    Load("{name: A, length: 1, events: [{time: 0, call: Vanish}, {time: 0, call: Hear, text: a}]}").Play("A");
    stage.Step(2);
    EXPECT_FALSE(Scene::Find("Rig"));
}

TEST_F(AnimationTest, TheDefaultClipStartsOverWithEachActivation) {
    Animation& animation = Load(kSlide);
    animation.Clip = animation.Clips.front();
    animation.Play();
    stage.Step(4);
    animation.GetGameObject().SetActive(false);
    EXPECT_FALSE(animation.IsPlaying());
    animation.GetGameObject().SetActive(true);
    stage.Step();
    // One frame from the start gives 8 * 0.125 = 1; carrying on from the 0.5 s played before would
    // give 5.
    EXPECT_EQ(X(), 1);

    // A name that is not known is an error, but must not disturb the clip that is playing.
    EXPECT_FALSE(animation.Play("Unknown"));
    EXPECT_TRUE(stage.TakeError("Unknown"));
    EXPECT_TRUE(animation.IsPlaying("Slide"));
}

TEST_F(AnimationTest, AFaultyClipFailsTheLoad) {
    // The cases include a vector with too few parts, an axis that does not exist, a key that is no
    // time, the same time written in two ways, a curve without keys, an unknown ease, and a scale
    // set both whole and by axis.
    for (const char* curve :
         {"position: {0: [1, 2]}", "position.w: 1", "position.x: {soon: 1}", "position.x: {1: 1, 1.0: 2}",
          "position.x: {ease: linear}", "position.x: {0: 1, ease: bouncy}", "scale: [1, 1, 1], scale.x: 2", "colour: 1",
          "A.B: {0: 1, 1: [1, 2]}", "A.B: [1, 2, 3, 4, 5]"}) {
        EXPECT_THROW(Load(std::string("{curves: {Arm: {") + curve + "}}}"), ContentError) << curve;
    }
}

}  // namespace
}  // namespace engine
