/*
 * Checks which clips the player plays on request or in a sequence, and where the head and hat
 * turn. ClipsPlayedIn steps the stage frame by frame and reduces what it sees to a list of names,
 * so the tests compare the order of clips and not their timing. Load starts each part afresh, so
 * no sequence carries over into the next.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "tests/game/navigation/walkers/Walk.h"

namespace game {
namespace {

using namespace engine;
using test::Near;
using testing::ElementsAre;

class PlayerActing : public Walk {
protected:
    // A name is added only when it differs from the last one. During a cross-fade two states are
    // enabled at once, and their names would alternate frame after frame, so a fade has to be over
    // before the sampling starts.
    std::vector<std::string> ClipsPlayedIn(float seconds) {
        std::vector<std::string> clips;
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            stage.Step();
            for (const auto& state : Player().Animation->States()) {
                if (state->Enabled && (clips.empty() || clips.back() != state->GetName())) {
                    clips.push_back(state->GetName());
                }
            }
        }
        return clips;
    }
};

TEST_F(PlayerActing, RequestedClipPlaysOnceAndHandsBackToStanding) {
    Load("");
    Player().PlayClipA();
    EXPECT_THAT(ClipsPlayedIn(2), ElementsAre("RaiseLantern", "Stand"));

    Player().PlayClipVariantA();
    stage.Wait(1.1f);  // the cross-fade
    EXPECT_THAT(ClipsPlayedIn(2), ElementsAre("RunDown", "StandWeary"));

    Player().RequestClip("Somersault", false, false, false, nullptr);
    stage.Step(2);
    EXPECT_TRUE(stage.TakeError("Somersault"));
    EXPECT_EQ(Player().State, WalkerState::Standing);
}

TEST_F(PlayerActing, SequenceReplacesWalking) {
    Load(R"(
        - {name: A, prefab: Tile, position: [0, 0, 1]})");
    Player().StartSequence();
    // The tap comes after the sequence has begun and must not move the player off Home.
    TapBrush("A");
    EXPECT_THAT(ClipsPlayedIn(6), ElementsAre("RaiseLantern", "SwingLantern", "Kindle", "Bow"));
    EXPECT_TRUE(IsStandingOn("Home"));

    Load("");
    Player().SetSequenceTwo();
    Player().StartSequence();
    EXPECT_THAT(ClipsPlayedIn(6), ElementsAre("SitDown", "Doze"));

    Load("");
    Player().SetSequenceLoop();
    Player().StartSequence();
    // One name in six seconds, with the animation still playing at the end, shows that the clip
    // repeats.
    EXPECT_THAT(ClipsPlayedIn(6), ElementsAre("Dance"));
    EXPECT_TRUE(Player().Animation->IsPlaying());
}

TEST_F(PlayerActing, HeadAndHatTurnToATargetInFrontButNotToOneBehind) {
    Load(R"(
        - {name: Moth})");
    Transform& moth = stage.Find("Moth").GetTransform();
    Player().LookTarget = moth;

    // The offset (3, 0, 4) has length 5, which gives the direction (0.6, 0, 0.8). The second
    // target is behind the player, and the third lies in the same direction as the first but 25
    // away; for both the head looks straight ahead.
    const struct {
        Vector3 offset;
        Vector3 gaze;
    } cases[] = {{{3, 0, 4}, {0.6f, 0, 0.8f}}, {{3, 0, -4}, {0, 0, 1}}, {{15, 0, 20}, {0, 0, 1}}};
    for (const auto& [offset, gaze] : cases) {
        moth.SetPosition(Player().Head->Position() + offset);
        stage.Wait(1);
        EXPECT_TRUE(Near(Player().Head->Forward(), gaze, 0.02f));
        EXPECT_TRUE(Near(Player().HeadAttachment->Forward(), gaze, 0.02f));
        EXPECT_TRUE(Near(Player().HeadAttachment->Up(), {0, 1, 0}, 0.02f));
    }
}

}  // namespace
}  // namespace game
