/*
 * Checks that progress and settings outlast a restart, and that progress is shared between devices
 * through a cloud folder. A stage stands for one device with its own preferences, and stages given
 * the same folder share `store.json`. Tests change progress through the registry, which saves it,
 * and then compare three places: the registry, the local preferences and the file. They also edit
 * or damage the file between two saves, as something outside the running game could.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioComponent.h"
#include "engine/core/storage/KeyValueFile.h"
#include "engine/core/storage/Preferences.h"
#include "game/flow/storage/ProgressStore.h"
#include "game/flow/storage/SettingsFlags.h"
#include "game/presentation/sound/SoundNames.h"
#include "system/DeviceInfo.h"
#include "tests/game/flow/EmptyLevels.h"

namespace game {
namespace {

using namespace engine;
using namespace test;
using enum LevelId;

LevelRegistry& Registry() { return LevelRegistry::get_Instance(); }

class Progress : public testing::Test {
protected:
    // Loads the file anew on each call, so a test sees what was last saved and not an earlier
    // copy.
    KeyValueFile ReadCloud() const {
        KeyValueFile file(cloud.Path() + "/store.json");
        file.Load();
        return file;
    }
    /// As another device would, while this one runs.
    void WriteToCloud(const std::string& key, KeyValueFile::Value value) const {
        // Saving writes the whole file, so the present content is read first to keep the other
        // keys.
        KeyValueFile file = ReadCloud();
        file.values[key] = std::move(value);
        file.Save();
    }
    static void Complete(Stage& stage, LevelId level) {
        stage.Load(kEmptyLevel, LevelRegistry::GetSceneName(level));
        Registry().MarkCompleted(level);
    }

    // Must stay above `sharing`, whose initializer asks for its path: members are initialized in
    // the order of their declaration.
    TemporaryFolder cloud;
    StageOptions sharing{.cloudFolder = cloud.Path()};
};

TEST_F(Progress, SurvivesARestartWithoutACloud) {
    // The folder's path leads through an ordinary file, so it cannot exist or be created, and the
    // game has to rely on local storage alone.
    Stage stage({.cloudFolder = cloud.Write("a file", "") + "/cloud"});
    WriteEmptyLevels(stage);
    Boot(stage);
    stage.Wait(2);
    Raise(stage, LevelEventKind::LevelCompleted);
    Registry().SetRevealed(Boathouse);
    Registry().SetCollectibleFound(Slipway, 0);
    EXPECT_EQ(stage.CountLogged("cloud is not available"), 1);

    stage.Restart();
    EXPECT_EQ(Boot(stage), "Harbour");
    EXPECT_EQ(Registry().LastCompletedLevel(), Quayside);
    EXPECT_TRUE(Registry().IsRevealed(Boathouse));
    EXPECT_EQ(Registry().CountCollectiblesFound(Slipway), 1);
    EXPECT_EQ(LevelRegistry::get_CurrentLevel(), Quayside);
    EXPECT_NEAR(Registry().Tracker.TotalTime, 2, 0.2f);
}

TEST_F(Progress, FollowsThePlayerToAnotherDeviceButTheCurrentLevelDoesNot) {
    {
        Stage first(sharing);
        Complete(first, Quayside);
        Registry().LoadLevel(OuterReach);
    }
    // The first stage is gone by now, and this one has the folder in common with it but no
    // preferences. Quayside therefore can only have come from the cloud, while the current level
    // and the play time start from nothing.
    Stage second(sharing);
    Complete(second, Belfry);
    EXPECT_TRUE(Registry().IsCompleted(Quayside));
    EXPECT_EQ(LevelRegistry::get_CurrentLevel(), None);
    EXPECT_EQ(Registry().Tracker.TotalTime, 0);
    EXPECT_THAT(ReadCloud().Find<int>("Belfry.Completed"), testing::Pointee(1));
}

TEST_F(Progress, ASaveKeepsWhatAnotherDeviceEarnedMeanwhile) {
    Stage stage(sharing);
    Complete(stage, Quayside);
    const char* const earned[] = {"Slipway.Completed", "Ropewalk.Revealed", "Slipway.Collectible0"};
    for (const char* key : earned) WriteToCloud(key, 1);
    // The merge has to work in both directions: the three earned keys exist only in the cloud, and
    // here the cloud says 0 where the device has 1. The save below must leave 1 for all of them on
    // both sides.
    WriteToCloud("Quayside.Completed", 0);

    Complete(stage, Boathouse);
    EXPECT_TRUE(Registry().IsUnlocked(Ropewalk));
    for (const char* key : {earned[0], earned[1], earned[2], "Quayside.Completed", "Boathouse.Completed"}) {
        EXPECT_THAT(ReadCloud().Find<int>(key), testing::Pointee(1)) << key;
        EXPECT_EQ(Preferences::GetInt(key), 1) << key;
    }
}

TEST_F(Progress, AResetIsNotUndoneByTheNextSave) {
    Stage stage(sharing);
    Complete(stage, Quayside);
    Registry().SetCollectibleFound(Slipway, 0);
    SettingsFlags::SoundMuted() = true;
    Registry().Tracker.TotalTime = 3600;

    ProgressStore::get_Instance().ResetAll();
    EXPECT_TRUE(ReadCloud().values.empty());
    EXPECT_FALSE(SettingsFlags::SoundMuted());
    // A save merges what it finds, so it could bring back old progress from any copy the reset had
    // missed. The 3600 seconds held by the tracker are such a copy: stopping it must not store
    // them again.
    ProgressStore::get_Instance().Save();
    Registry().Tracker.Stop(/*report=*/false);
    EXPECT_LT(Preferences::GetFloat("TotalPlayTime"), 60) << "seconds: the play time before the reset is gone too";

    stage.Restart();
    stage.Load(kEmptyLevel);
    EXPECT_EQ(Registry().LastCompletedLevel(), Start);
    EXPECT_FALSE(Registry().IsCollectibleFound(Slipway, 0));
}

TEST_F(Progress, ADamagedCloudIsReportedAndRefilled) {
    Stage stage(sharing);
    Complete(stage, Quayside);
    // The text breaks off in the middle of a key and cannot be parsed. The next save has to write
    // Quayside again from the device's own data.
    cloud.Write("store.json", "{\"Slipway.Comp");

    Complete(stage, Boathouse);
    EXPECT_EQ(stage.CountLogged("store.json is damaged"), 1);
    EXPECT_THAT(ReadCloud().Find<int>("Quayside.Completed"), testing::Pointee(1));
}

TEST(Settings, MuteTheirGroupsAcrossARestartAndGiveWayToOtherAudio) {
    Stage stage;
    const auto load = [&]() -> SettingsFlags& {
        stage.Load(Format(R"(
            - {{name: Level, components: {{LevelController: {{}}, LevelAudioController: {{}}, SettingsFlags: {{}}}}}}
            - {{name: {}, components: {{AudioComponent: {{}}}}}}
            - {{name: {}, components: {{AudioComponent: {{}}}}}}
        )",
                          SoundNames::kMusicGroup, SoundNames::kSoundGroup));
        stage.Step();
        return stage.Get<SettingsFlags>("Level");
    };
    const auto muted = [&] {
        return std::pair(stage.Get<AudioComponent>(SoundNames::kMusicGroup).Mute,
                         stage.Get<AudioComponent>(SoundNames::kSoundGroup).Mute);
    };
    load().ToggleMusic();
    EXPECT_EQ(muted(), std::pair(true, false));
    // `load` builds a new scene, so the music flag is carried over from the scene before it.
    load().ToggleSound();

    stage.Restart();
    SettingsFlags& settings = load();
    EXPECT_EQ(muted(), std::pair(true, true));
    settings.ToggleMusic();
    EXPECT_EQ(muted(), std::pair(false, true));

    // With other music playing, coming into the pause mutes the music group, though the player's
    // own setting stays off.
    phone::DeviceInfo::Get().MusicPlayer = phone::PlaybackState::Playing;
    stage.GetEngine().SetPaused(true);
    EXPECT_EQ(muted(), std::pair(true, true));
    EXPECT_FALSE(SettingsFlags::MusicMuted());
}

}  // namespace
}  // namespace game
