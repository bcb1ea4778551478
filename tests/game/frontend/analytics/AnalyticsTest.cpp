/*
 * Runs the game on a Stage with empty levels and checks which calls reach the analytics clients,
 * as recorded in the journal events.jsonl. Tests boot the game, raise level events or reach
 * checkpoints, and compare what NewEvents reads since its previous call. Time is simulated by
 * moving the level's start into the past, so that no test has to wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/storage/Preferences.h"
#include "engine/core/text/Node.h"
#include "engine/core/text/Text.h"
#include "engine/scene/content/Project.h"
#include "game/flow/checkpoints/Checkpoint.h"
#include "game/frontend/analytics/AnalyticsService.h"
#include "tests/game/flow/EmptyLevels.h"

namespace game {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

class Analytics : public testing::Test {
protected:
    // The level files have to be in place before a test calls Boot.
    Analytics() { WriteEmptyLevels(stage); }

    /// The lines written since the last time: an event as "Name key=value", any other call as "client.call".
    std::vector<std::string> NewEvents() {
        const std::string journal = stage.Data().Read("events.jsonl");
        std::vector<std::string> events;
        // The exchange hands substr the old offset and stores the journal's new length: after 300
        // characters have been read, the next call starts at 300. The journal may only grow during
        // a test, since substr throws when the offset lies past the end.
        for (const std::string& line : Text::Split(journal.substr(std::exchange(read_, journal.size())), '\n')) {
            if (line.empty()) continue;
            const Node call = ParseJson(line, "events.jsonl");
            const Node* name = call.Find("name");
            // Calls without a name must have both a client and a call, or Require fails.
            events.push_back(name ? name->text : call.Require("client").text + '.' + call.Require("call").text);
            if (const Node* parameters = call.Find("parameters")) {
                for (const Node& each : parameters->children) events.back() += ' ' + each.key + '=' + each.text;
            }
        }
        return events;
    }
    // Moving the start back makes the tracker see a longer stay in the level. The real running
    // time of the test comes on top, so sums are compared with some tolerance.
    static void PretendToPlay(float seconds) { LevelRegistry::get_Instance().Tracker.StartTime -= seconds; }

    Stage stage;

private:
    std::size_t read_ = 0;
};

TEST_F(Analytics, ALaunchStartsTheClientsAndKeepsTheirKeysOutOfTheRecord) {
    Boot(stage);
    EXPECT_THAT(NewEvents(),
                ElementsAre("conversion.report", "analytics.enableCrashReporting", "analytics.startSession",
                            "social.initialize", "crash.start", "Load_Quayside"));
    for (const char* setting : {"AnalyticsKey", "ConversionId", "ConversionLabel"}) {
        // The values are read from the project, and a failure prints just the setting's name, so
        // they do not show up in the test's output either.
        const std::string secret = Project::Get().Setting(setting);
        EXPECT_FALSE(Text::Contains(stage.Data().Read("events.jsonl"), secret)) << setting;
        EXPECT_EQ(stage.CountLogged(secret), 0) << setting;
    }
}

TEST_F(Analytics, TheUserDefaultSwitchesThemOffWhenTrue) {
    stage.Data().Write("defaults.json", R"({"analytics_enabled": true})");
    Boot(stage);
    Raise(stage, LevelEventKind::LevelCompleted);
    // True means off here: the analytics session and its level events are gone, while the other
    // three clients still start.
    EXPECT_THAT(NewEvents(), ElementsAre("conversion.report", "social.initialize", "crash.start"));

    stage.Data().Write("defaults.json", R"({"analytics_enabled": false})");
    stage.Restart();
    Boot(stage);
    // The first run completed Quayside, and that progress survives the restart, so the game now
    // opens on Harbour.
    EXPECT_THAT(NewEvents(), testing::Contains("Load_Harbour"));
}

TEST_F(Analytics, OnlyTheSocialKitStartsOffThePhone) {
    Device::Get().Platform = RuntimePlatform::LinuxPlayer;
    Boot(stage);
    EXPECT_THAT(NewEvents(), ElementsAre("social.initialize"));
}

TEST_F(Analytics, OnlyAFirstCompletionIsReportedButEachAddsToTheTotal) {
    // Starting above 24 hours shows that the hours run on instead of wrapping into days.
    Preferences::SetFloat("TotalPlayTime", 25 * 3600);
    Boot(stage);
    NewEvents();
    PretendToPlay(60);
    Raise(stage, LevelEventKind::LevelCompleted);
    // A begun minute counts as a whole one: 60 pretended seconds plus the real ones give 00:02:00,
    // and 25 hours plus the same time give 25:02:00.
    EXPECT_THAT(NewEvents(), ElementsAre("LevelCompleted Level=Quayside", "Time_Quayside LevelTime=00:02:00",
                                         "Time_Quayside_Total TotalPlayTime=25:02:00", "Load_Harbour"));

    // The second completion sends no completion or time events, yet its 100 seconds are still
    // added to the 60 from before.
    Enter(stage, LevelId::Quayside);
    PretendToPlay(100);
    Raise(stage, LevelEventKind::LevelCompleted);
    EXPECT_THAT(NewEvents(), ElementsAre("Load_Quayside", "Load_Harbour"));
    EXPECT_NEAR(Preferences::GetFloat("TotalPlayTime"), 25 * 3600 + 160, 1);
}

TEST_F(Analytics, ACheckpointReportsTheTimeSinceTheOneBefore) {
    Boot(stage);
    stage.Load(R"(
        - {name: Focus, components: {CameraFocusPoint: {enabled: false}}}
        - {name: Pier, components: {Checkpoint: {FocusPoint: Focus}}}
        - {name: Roof, components: {Checkpoint: {FocusPoint: Focus}}}
        - {name: Route, components: {CheckpointGroup: {Checkpoints: [Pier, Roof]}}}
    )",
               "BelfryLevel");
    NewEvents();
    PretendToPlay(500);
    stage.Get<Checkpoint>("Pier").Reach();
    PretendToPlay(150);
    stage.Get<Checkpoint>("Roof").Reach();
    // The first checkpoint has none before it, so it reports zero despite the 500 seconds. The
    // second reports 150 seconds, which is 2.5 minutes, as three.
    EXPECT_THAT(NewEvents(), ElementsAre("Reached_Belfry_Checkpoint Checkpoint=Pier",
                                         "Reached_Belfry_Checkpoint_Pier CheckpointTime=00:00:00",
                                         "Reached_Belfry_Checkpoint Checkpoint=Roof",
                                         "Reached_Belfry_Checkpoint_Roof CheckpointTime=00:03:00"));
}

TEST_F(Analytics, ParametersRunValueThenKey) {
    Boot(stage);
    NewEvents();
    // Read in pairs, value first: sky=old, sea="calm", sky=clear. The later sky replaces the
    // earlier one, the last value has no key and is dropped, and the quotation marks must survive
    // the journal's JSON.
    const std::string extra[] = {"old", "sky", "\"calm\"", "sea", "clear", "sky", "unpaired"};
    AnalyticsService::LogEventWithValue("Weather", "wind", "west", extra);
    EXPECT_THAT(NewEvents(), ElementsAre("Weather wind=west", "Weather_west sea=\"calm\" sky=clear"));
}

}  // namespace
}  // namespace game
