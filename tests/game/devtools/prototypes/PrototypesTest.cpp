/*
 * Plays the prototype screens as a user would: hits make up a score, the pause menu and the
 * results take taps, and the loading fade spans a change of scene. Taps are aimed by repeating the
 * layout's arithmetic, so a change to a panel's sizes has to be made here too.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "game/devtools/prototypes/PickupScoreCounter.h"
#include "game/devtools/prototypes/PrototypeScreens.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

TEST(Prototypes, TheScoreComesFromPickupsAndIsDividedByHits) {
    Stage stage(R"(
        - {name: Counter, components: {PickupScoreCounter: {}, ResultsScreen: {enabled: false}}}
        - {name: Pearl, layer: Pickup}
        - {name: Shell, layer: Pickup}
        - {name: Bell, layer: Pickup}
        - {name: Lantern}
        - {name: Rock, layer: Hazard})");
    ResultsScreen& results = stage.Get<ResultsScreen>("Counter");
    for (const char* name : {"Pearl", "Shell", "Bell", "Bell", "Lantern"})
        PickupScoreCounter::RegisterHit(stage.Find(name));
    results.ComputeResults();
    EXPECT_EQ(results.Score, 1150);
    // Hits on the Hazard layer divide the score instead of lowering it; with none so far, 1150
    // stood undivided.
    for (int i = 0; i < 3; ++i) PickupScoreCounter::RegisterHit(stage.Find("Rock"));
    results.ComputeResults();
    EXPECT_EQ(results.Score, 3);
}

TEST(Prototypes, ThePauseMenuAndTheResultsTakeClicks) {
    Stage stage;
    stage.Open("tests/Prototypes");
    stage.Tap({750, 1010});
    EXPECT_EQ(Time::Scale(), 0);
    // Four buttons and five equal gaps share the panel below its title.
    const auto buttonY = [](float index) { return 512 + 120.5f - 26 - 19 * (index + 1) - 30 * index - 15; };
    // Of the panel's 241, the title takes 26 and four buttons 120, which leaves five gaps of 19.
    // Button 0 is centred at 572.5 and button 1, tapped here, at 523.5. Button 0 ends the pause,
    // so it comes last.
    stage.Tap({384, buttonY(1)});
    EXPECT_EQ(AudioListener::Volume(), 0);
    stage.Tap({384, buttonY(0)});
    EXPECT_EQ(Time::Scale(), 1);

    stage.Wait(6);
    EXPECT_EQ(stage.Get<ResultsScreen>("Results").PanelAlpha, 1);
    stage.Tap({384, 512 - 120.5f + 20});
    stage.Step(2);
    EXPECT_EQ(Scene::LoadedName(), "Start");
}

TEST(Prototypes, TheLoadingFadeCoversTheChangeToTheNextScene) {
    Stage stage;
    stage.Write("scenes/Loading.yaml", "objects: []");
    stage.Load("- {name: Fade, components: {LoadingFade: {Logo: textures/prototypes/Title}}}", "Start");
    EXPECT_TRUE(stage.Get<LoadingFade>("Fade").Visible);
    stage.Step();
    EXPECT_EQ(Scene::LoadedName(), "Loading");
    // Fade was loaded with the first scene but is still found after the change, so it outlives it.
    EXPECT_FALSE(stage.Get<LoadingFade>("Fade").Visible);
}

}  // namespace
}  // namespace test
