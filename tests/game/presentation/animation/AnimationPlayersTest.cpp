/*
 * Runs short clips on a simulated stage and checks what plays after a known number of frames or
 * seconds. The fixture gives the realtime player a linear clip, so a frame count turns straight
 * into a position, first with the game's time stopped and then running. The toggler test reads the
 * enabled states of two objects as one string, which shows the toggler's current clip together
 * with the player that follows it.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/presentation/animation/AnimationToggler.h"
#include "game/presentation/animation/RealtimeAnimationPlayer.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace engine;
using test::Stage;

class RealtimeAnimationPlayerTest : public testing::Test {
protected:
    RealtimeAnimationPlayerTest() {
        // The clip moves x by 8 in 2 seconds, so a frame of 0.25 seconds is worth exactly 1 unit:
        // three frames give 3 and eight reach the end.
        stage.Write("clips/Slide.yaml", "curves: {.: {position.x: {0: 0, 2: 8, ease: linear}}}");
        stage.Load(R"(
          - {name: Panel, components: {Animation: {Clips: [clips/Slide]}, RealtimeAnimationPlayer: {Clip: clips/Slide}}}
          - {name: Bare, components: {RealtimeAnimationPlayer: {Clip: clips/Slide}}})");
    }
    RealtimeAnimationPlayer& Player(const char* name = "Panel") const {
        return stage.Get<RealtimeAnimationPlayer>(name);
    }

    Stage stage{{.frameSeconds = 0.25}};
};

TEST_F(RealtimeAnimationPlayerTest, PlaysToTheLastFrameWhileTheGameIsPausedAndRestartsFromTheFirst) {
    Time::SetScale(0);
    Player().Play();
    stage.Step(3);
    EXPECT_EQ(stage.PositionOf("Panel").x, 3);
    Player().Play();
    EXPECT_EQ(stage.PositionOf("Panel").x, 0);
    // Seven of the eight frames leave the clip unfinished; the eighth ends it on its last value.
    stage.Step(7);
    EXPECT_TRUE(Player().get_IsPlaying());
    stage.Step();
    EXPECT_FALSE(Player().get_IsPlaying());
    EXPECT_EQ(stage.PositionOf("Panel").x, 8);
}

TEST_F(RealtimeAnimationPlayerTest, InARunningGameItLeavesTheClipRewound) {
    Player().Play();
    stage.Step(8);
    EXPECT_EQ(stage.PositionOf("Panel").x, 8);
    EXPECT_EQ(Player().State->Time, 0);
}

TEST_F(RealtimeAnimationPlayerTest, WithNothingToPlayItDoesNotKeepAnyoneWaiting) {
    Player("Bare").Play();
    EXPECT_FALSE(Player("Bare").get_IsPlaying());
    Player().Clip = nullptr;
    EXPECT_THROW(Player().Play(), NullReferenceError);
    EXPECT_FALSE(Player().get_IsPlaying());
}

TEST(AnimationToggler, RunsThroughItsClipsAndAnAnimationPlayerKeepsInStep) {
    Stage stage(R"(
      - name: Fan
        components:
          AnimationToggler: {Anim: .}
          Animation: {Clips: [{name: Open, length: 1}, {name: Loop, length: 1}, {name: CloseFirst, length: 1}, {name: CloseSecond, length: 1}]}
        children: [{name: Blades, components: {MeshRenderer: {}}}]
      - name: Flag
        components:
          Animation: {Clips: [{name: Flutter, wrap: Loop, length: 1}]}
          AnimationPlayer: {Source: Fan, Links: [{Clip: {name: Flutter}, Triggers: [{name: Loop}, {name: CloseFirst}]}]})");
    AnimationToggler& toggler = stage.Get<AnimationToggler>("Fan");
    const auto playingAfter = [&](float seconds) {
        stage.Wait(seconds);
        std::string names;
        for (const char* object : {"Fan", "Flag"}) {
            for (const Ref<AnimationState>& state : stage.Get<Animation>(object).States()) {
                if (state->Enabled) names += state->GetName() + ";";
            }
        }
        return names;
    };

    EXPECT_EQ(playingAfter(1), "");
    EXPECT_FALSE(stage.Find("Blades").IsActiveSelf());
    toggler.Open();
    EXPECT_EQ(playingAfter(0.7f), "Open;");
    // Asking to open again while Open runs must not restart it: 1.4 seconds after the first call
    // the one-second clip is over and Loop has begun, where a restart would still show Open.
    toggler.Open();
    EXPECT_EQ(playingAfter(0.7f), "Loop;Flutter;");
    EXPECT_EQ(playingAfter(3), "Loop;Flutter;");
    toggler.Close();
    // CloseFirst fills the first second after Close and CloseSecond the next, so the checks at
    // 0.5, 1.5 and 2.5 seconds fall well inside. Flutter stops with CloseFirst because CloseSecond
    // is not among its triggers.
    EXPECT_EQ(playingAfter(0.5f), "CloseFirst;Flutter;");
    EXPECT_EQ(playingAfter(1), "CloseSecond;");
    EXPECT_EQ(playingAfter(1), "");
    EXPECT_EQ(toggler.State, ToggleState::Idle);
    EXPECT_TRUE(stage.Find("Blades").IsActiveSelf());
}

}  // namespace
}  // namespace game
