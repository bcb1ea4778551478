/*
 * Checks which sounds a level posts, stops and adjusts, mostly by reading a SoundLog. In the log a
 * bare name is a posted event, while Stop, StopAll and SetSwitch come before the name they act on.
 * The Level fixture loads a rig and an object named It, waits until the music runs and empties the
 * log, so a test sees only what it caused itself. Taking entries or a parameter removes them, so a
 * later look shows just what came since.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponent.h"
#include "engine/audio/AudioEventManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Text.h"
#include "game/flow/level/LevelId.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/presentation/sound/AnimationSoundGroup.h"
#include "game/presentation/sound/LevelAudioController.h"
#include "game/presentation/sound/ParameterFades.h"
#include "game/presentation/sound/PoweredLoopSound.h"
#include "game/presentation/sound/SoundCommands.h"
#include "tests/support/Paths.h"
#include "tests/support/SoundLog.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;

namespace {

/// A level whose object "It" has the given components, once its music has started.
struct Level {
    // Both texts are YAML without their outer braces or brackets. With no further objects a
    // trailing comma remains, which a flow sequence allows.
    explicit Level(std::string_view components, std::string_view moreObjects = "")
        : stage(Format("[{{name: Rig, prefab: LevelRig}}, {{name: It, components: {{{}}}}}, {}]", components,
                       moreObjects)) {
        // Music starts half a second after loading, so 0.6 s puts its start behind the test, and
        // Take then discards it.
        stage.Wait(0.6f);
        log.Take();
    }

    void Call(std::string_view method, std::string_view object = "It") {
        // SendMessage reports whether anything received the call, so a misspelt method name fails
        // here instead of looking like a sound that did not play.
        EXPECT_TRUE(stage.Find(object).SendMessage(method)) << method;
    }

    // The order matters: members are built from the top, so the scene is loaded before the log
    // exists, and the log is gone before the stage is torn down.
    test::Stage stage;
    test::SoundLog log;
};

TEST(LevelAudio, MusicStartsAfterHalfASecondAndEndsWithItsScene) {
    test::Stage stage("[{name: Rig, prefab: LevelRig, components: {LevelAudioController: {MainEvent: MusicBelfry}}}]");
    stage.Wait(0.45f);
    EXPECT_FALSE(Audio::IsActive("MusicBelfry"));
    stage.Wait(0.15f);
    EXPECT_TRUE(Audio::IsActive("MusicBelfry"));

    stage.Load("[{name: Rig, prefab: LevelRig}]", "Next");
    stage.Wait(0.6f);
    EXPECT_FALSE(Audio::IsActive("MusicBelfry"));
    EXPECT_TRUE(Audio::IsActive("MusicCalm"));
    // Two rigs have been loaded by now, yet a single manager may be left, or sounds would be
    // handled twice.
    EXPECT_EQ(Scene::FindObjectsOfType<AudioManager>().size(), 1);
}

TEST(LevelAudio, EveryPlaceHasAThemeAndEveryEventThatContentNamesHasASound) {
    Level level("");
    const AudioEventManager& manager = *AudioEventManager::get_Instance();
    // Checked in both directions: places after Start need a theme, while Start and the values
    // before it must have none.
    for (const Enumerator& place : Enumerators<LevelId>()) {
        EXPECT_EQ(manager.HasListener("Music" + place.name), place.value > static_cast<int>(LevelId::Start))
            << place.name;
    }

    // Finds the ways in which content names an event: as a field, or as the text that a clip event
    // passes to PlaySound or PostEvent. Group 1 is the event's name.
    const std::regex posting(R"((?:AudioEventName|MainEvent|\{EventName|call: (?:PlaySound|PostEvent), text): (\w+))");
    for (const auto& file : std::filesystem::recursive_directory_iterator(test::ContentFolder())) {
        if (file.path().extension() != ".yaml") continue;
        const std::string text = Files::Read(file.path()).value();
        for (const std::string& line : Text::Split(text, '\n')) {
            // A cheap test that spares most lines the slow regex. It loses no match, since every
            // alternative of the pattern contains one of these two words.
            if (!Text::Contains(line, "Event") && !Text::Contains(line, "PlaySound")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), posting), end; match != end; ++match) {
                const std::string event = match->str(1);
                // A scene may bring its own sound as an object named after the event, as LongSting
                // does in the ducking test below, and then the manager need not know it.
                const bool isTheScenesOwn = Text::Contains(text, "name: " + event);
                EXPECT_TRUE(manager.HasListener(event) || isTheScenesOwn) << event << " in " << file.path();
            }
        }
    }
}

TEST(LevelAudio, StoppingTheLevelSilencesWhatPlaysAndCancelsWhatIsScheduled) {
    Level level("LevelSoundStopper: {}, RotatorSound: {EventName: RotatorDrone}");
    level.Call("StopSecondary", "Rig");
    level.stage.Wait(2.1f);
    // The wind is stopped and comes back by itself within 2.1 s.
    EXPECT_THAT(level.log.Take(), ElementsAre("Stop WindLoop", "WindLoop"));

    level.Call("StopAllAndSchedule", "Rig");
    level.stage.Wait(0.6f);
    EXPECT_THAT(level.log.Take(), ElementsAre("StopAll MusicCalm", "StopAll WindLoop", "MusicCalm"));

    level.Call("StopAllAndSchedule", "Rig");
    // Called before the music that was just scheduled is due. In the 3 s after it no MusicCalm is
    // logged, although it came back within 0.6 s above. WindLoop is missing as well, since it has
    // not played since the last stop.
    level.Call("StopLevelSound");
    level.stage.Wait(3);
    EXPECT_THAT(level.log.Take(), ElementsAre("StopAll MusicCalm", "Stop RotatorDrone"));
}

TEST(LevelAudio, OnlyTheNearestWalkerChatters) {
    Level level("", R"({name: Player, prefab: Player}, {name: Floor, prefab: Tile},
        {name: FarTile, prefab: Tile, position: [4, 0, 0]}, {name: Far, prefab: Crab, position: [4, 0, 0]},
        {name: NearTile, prefab: Tile, position: [-2, 0, 0]}, {name: Near, prefab: Crab, position: [-2, 0, 0]})");
    // Silence is asked of the walker's sound group, so the test need not wait for a chatter to be
    // played.
    const auto chatters = [&](std::string_view crab) {
        return !level.stage.Get<NpcWalker>(crab).get_SoundGroup()->IsSuppressed("CrabChatter");
    };
    EXPECT_TRUE(chatters("Near"));
    EXPECT_FALSE(chatters("Far"));
    // Near stands 2 from the player and Far 4. With Near inactive, the choice must pass to Far
    // within one step and not stay with a walker that is gone.
    level.stage.Find("Near").SetActive(false);
    level.stage.Step();
    EXPECT_TRUE(chatters("Far"));
}

TEST(MusicController, LayersFollowTheSharedFadeWhileTheyAreOn) {
    Level level("MusicController: {}, AudioParameterFade: {Duration: 2}");
    level.Call("ScheduleFadeIn");
    level.Call("Fade");
    level.stage.Wait(1.6f);
    EXPECT_THAT(level.log.Take(), ElementsAre("SuiteChords", "SuiteBass", "SuiteMelody"));
    EXPECT_EQ(level.stage.Get<AudioComponent>("SuiteBass").FadeInTime, 4);
    // The fade runs to 1 over 2 s, so after 1.6 s it is at 1.6 / 2 = 0.8, for the main music and
    // for a layer alike.
    EXPECT_NEAR(level.log.TakeParameter("MusicCalm", "Swell").value(), 0.8f, 0.02f);
    EXPECT_NEAR(level.log.TakeParameter("SuiteChords", "Swell").value(), 0.8f, 0.02f);

    level.Call("StopLayerOne");
    level.stage.Wait(1);
    // The value of 0.8 was taken above, so an empty result means that the stopped layer got
    // nothing more, while SuiteMelody followed the fade to its end at 1.
    EXPECT_FALSE(level.log.TakeParameter("SuiteChords", "Swell"));
    EXPECT_EQ(level.log.TakeParameter("SuiteMelody", "Swell"), 1);
}

TEST(MusicController, StoppingEverythingAlsoCallsOffTheLayersThatAreDue) {
    Level level("MusicController: {}");
    level.Call("ScheduleFadeIn");
    // Comes before the scheduled layers have started. The log must then hold the stops alone,
    // without the three posts that the test above sees within 1.6 s.
    level.Call("StopAllEvents");
    level.stage.Wait(2);
    EXPECT_THAT(level.log.Take(),
                ElementsAre("StopAll SuiteChords", "StopAll SuiteBass", "StopAll SuiteMelody", "StopAll SuiteDrone"));
}

TEST(ParameterFades, ASkippedFadeJumpsForTheMusicAndDoesNothingForAStack) {
    Level level("AudioParameterFade: {TargetValue: 0.6}, LayeredSoundStack: {}");
    SequenceAction::set_Skip(true);
    // No step follows, so the music parameter has to reach its target inside the call. The stack
    // on the same object must not begin a fade.
    level.Call("Fade");
    EXPECT_EQ(level.log.TakeParameter("MusicCalm", "Swell"), 0.6f);
    EXPECT_FALSE(level.stage.Get<LayeredSoundStack>("It").Fading);
}

TEST(ParameterFades, AStackHoldsFourLayersAndItsFadeStopsThemAll) {
    Level level("LayeredSoundStack: {Duration: 1}");
    // Removing from an empty stack and adding a fifth layer both do nothing, which is why neither
    // leaves an entry below. The last layer added is the first to go.
    level.Call("RemoveLayer");
    for (int i = 0; i < 5; ++i) level.Call("AddLayer");
    level.Call("RemoveLayer");
    EXPECT_THAT(level.log.Take(), ElementsAre("Chorus1", "Chorus2", "Chorus3", "Chorus4", "StopAll Chorus4"));
    level.Call("FadeAndWait");
    level.stage.Wait(0.5f);
    EXPECT_NEAR(level.log.TakeParameter("Chorus3", "Fade").value(), 0.5f, 0.02f);
    EXPECT_TRUE(Audio::IsActive("Chorus3"));
    // Now 1.1 s into a fade of 1 s. Until its end the layers go on playing, and only then are they
    // stopped.
    level.stage.Wait(0.6f);
    EXPECT_FALSE(Audio::IsActive("Chorus3"));
}

TEST(MusicDucker, DucksForItsHoldTimeHoweverLongTheStingPlays) {
    Level level(
        "MusicDucker: {}, AudioEventListener: {EventName: MusicCalm}, AudioEventListener#2: {EventName: LongSting}",
        "{name: LongSting, prefab: audio/Loop}");
    // Nothing in the test stops LongSting, so the return to 0 further down has to come from the
    // hold time and not from the sound ending.
    Audio::Play("LongSting", level.stage.Find("Rig"));
    level.stage.Wait(2.4f);
    EXPECT_EQ(level.log.TakeParameter("MusicCalm", "Duck"), 0.7f);
    level.stage.Wait(4);
    EXPECT_EQ(level.log.TakeParameter("MusicCalm", "Duck"), 0);
}

TEST(AnimationSoundGroup, CuesPlayOncePerPassAndOneToAFrame) {
    test::Stage stage;
    // The clip has to be a file of its own, because the animation and the sound track must both
    // refer to the same one.
    stage.Write("clips/Beat.yaml", "{wrap: Loop, length: 1}");
    stage.Load(R"(
        - name: It
          components:
            Animation: {Clip: clips/Beat}
            AnimationSoundGroup:
              Animation: .
              Tracks:
                - Clip: clips/Beat
                  Cues: [{EventName: A, Frame: 0}, {EventName: B, Frame: 12}, {EventName: C, Frame: 12},
                         {EventName: Late, Frame: 30}])");
    test::SoundLog log;
    stage.Wait(1.6f);
    // B and C share frame 12 and both play, one frame after the other. Late never does, since the
    // one-second clip wraps before frame 30 is passed. The wait of 1.6 s covers one pass and the
    // cues of the second.
    EXPECT_THAT(log.Take(), ElementsAre("A", "B", "C", "A", "B", "C"));

    stage.Get<Animation>("It").Stop();
    // Gives the group a frame in which the animation stands still, so that the cues begin again
    // with A.
    stage.Step();
    stage.Get<Animation>("It").Play();
    stage.Get<AnimationSoundGroup>("It").Suppress("B");
    stage.Wait(0.6f);
    EXPECT_THAT(log.Take(), ElementsAre("A", "C"));
}

TEST(PoweredLoopSound, PowerNeedsEveryLinkUpToADrivenOne) {
    // The chain runs from It through Middle to Root. Root's FallRate of 0 keeps the level set by
    // hand from sinking between steps.
    Level level("PoweredLoopSound: {On: true, Parent: Middle, Silent: false, Volume: 0.5}",
                R"({name: Middle, components: {PoweredLoopSound: {On: true, Parent: Root}}},
                   {name: Root, components: {PoweredLoopSound: {FallRate: 0}}})");
    const PoweredLoopSound& end = level.stage.Get<PoweredLoopSound>("It");
    PoweredLoopSound& root = level.stage.Get<PoweredLoopSound>("Root");
    EXPECT_TRUE(Audio::IsActive(PoweredLoopSound::LoopEvent, level.stage.Find("It")));

    root.Driven = true;
    root.Level = 0.5f;
    // A level of exactly 0.5 is not enough; power needs more than that, as 0.51 shows.
    EXPECT_FALSE(end.IsPowered());
    root.Level = 0.51f;
    level.stage.Step(6);
    EXPECT_NEAR(end.Level, 0.8f, 1e-4f);
    level.stage.Step(6);
    // After 0.8 at six steps the level has reached its limit of 1 at twelve, and the Volume of 0.5
    // scales it to 0.5.
    EXPECT_EQ(level.log.TakeParameter("PowerHum", "Power"), 0.5f);

    // Root is still driven, but with the middle link off its power no longer gets through, and the
    // end sinks to 0. The hum itself goes on until Silence stops it.
    level.Call("SwitchOff", "Middle");
    level.stage.Step(8);
    EXPECT_EQ(end.Level, 0);
    level.Call("Silence");
    level.stage.Step();
    EXPECT_THAT(level.log.Take(), ElementsAre("Stop PowerHum"));
}

TEST(PoweredLoopSound, ARingIsAnErrorAndNoHang) {
    test::Stage stage(R"([{name: A, components: {PoweredLoopSound: {On: true, Parent: B}}},
                          {name: B, components: {PoweredLoopSound: {On: true, Parent: A}}}])");
    // Each of the two is the other's parent, so a search upwards has no end of its own. That this
    // step returns at all is half of the check.
    stage.Step();
    EXPECT_TRUE(stage.TakeError("RecursionError"));
}

TEST(RotatorSounds, FollowTheAngleAndMarkTheFirstRestUpsideDown) {
    Level level(R"(Rotator: {}, RotatorAlignSound: {Rotator: ., Armed: true, EventName: Reveal},
                   RotatorSound: {Rotator: ., EventName: RotatorDrone, AngleCurve: {Curve: [[0, 0], [1, 2]]}})");
    struct Case {
        float angle;
        float parameter;
        std::size_t sounds;
    };
    // The angle's distance from 0, taken over 180, is the input of the curve: -90 gives 0.5 and so
    // 1, and 540 is the same as 180 and gives 2. The reveal needs the exact half turn, so 179.99
    // is silent, and it sounds only once, so the later 180 is silent too.
    for (const auto [angle, parameter, sounds] : {Case{-90, 1, 0}, {179.99f, 2, 0}, {540, 2, 1}, {180, 2, 0}}) {
        level.stage.Get<Rotator>("It").SetAngle(angle);
        level.stage.Step();
        EXPECT_EQ(level.log.Take().size(), sounds) << angle;
        EXPECT_NEAR(level.log.TakeParameter("RotatorDrone", "Angle").value(), parameter, 0.001f);
    }
    level.Call("StartRamp");
    level.stage.Step(2);
    EXPECT_EQ(level.log.TakeParameter("RotatorDrone", "Ramp"), 1);
}

TEST(SoundCommands, PostEvenWhileStepsAreSkipped) {
    Level level("AudioSwitchEmitter: {EventName: RotatorDrone, Selection: Deep}, SoundEventRelay: {}");
    // Skipping drops shakes and shortens fades, but these commands must still go out, and in the
    // order of the calls.
    SequenceAction::set_Skip(true);
    level.Call("Emit");
    level.stage.Get<SoundEventRelay>("It").PlaySound("Click");
    EXPECT_THAT(level.log.Take(), ElementsAre("SetSwitch RotatorDrone", "Click"));
    // The scene sets no target, so the emitter has to find the rig by itself.
    EXPECT_EQ(level.stage.Get<AudioSwitchEmitter>("It").Target->GetName(), "Rig");
}

TEST(NumberedSoundEvent, PlaysItsNotesInTurn) {
    Level level("NumberedSoundEvent: {Prefix: NoteBell, Numbers: [3, 5]}");
    // One call more than there are numbers, to show that the notes start over. The event's name is
    // the prefix, an underscore and the number.
    for (int i = 0; i < 3; ++i) level.Call("Post");
    EXPECT_THAT(level.log.Take(), ElementsAre("NoteBell_3", "NoteBell_5", "NoteBell_3"));
}

}  // namespace
