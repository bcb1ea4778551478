/*
 * Checks sounds from the outside, through the gain and speed of the voices that AudioPlayback
 * holds after a number of frames. Load writes a silent clip of one second and builds a manager, a
 * group and the sound "Test" from the fields a test passes in. Tests then play it through Audio,
 * on object A or B or on none, let time pass and compare the list of voices. A voice's speed tells
 * its pitch: 12 semitones up is 2, 12 down is 0.5.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponent.h"
#include "engine/audio/AudioEventManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/scene/content/Resources.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

/// 1000 samples of silence at 1000 a second.
std::string OneSecondWave() {
    using namespace std::string_literals;
    // The s suffix matters: it takes the literal's full length, where a plain C string would end
    // at the first zero byte. The 2000 bytes that follow are the 1000 samples, at two bytes each.
    return "RIFF\xf4\x07\0\0WAVEfmt \x10\0\0\0\1\0\1\0\xe8\3\0\0\xd0\7\0\0\2\0\x10\0data\xd0\7\0\0"s +
           std::string(2000, '\0');
}

class AudioTest : public testing::Test {
protected:
    /// A manager with one sound, "Test", in the group "Group"; and two objects to play it on.
    void Load(std::string_view soundFields) {
        stage.Write("audio/Second.wav", OneSecondWave());
        // Doubled braces are Format's escape for the braces of the YAML; the single pair in the
        // middle receives soundFields.
        stage.Load(Format(R"(
            - name: Manager
              components: {{AudioManager: {{DefaultGroup: Group}}, AudioEventManager: {{}}}}
              children:
                - name: Group
                  components: {{AudioComponent: {{}}}}
                  children: [{{name: Test, prefab: audio/Sound, components: {{AudioComponent: {{{}}}}}}}]
            - name: A
            - name: B)",
                          soundFields));
    }

    static std::vector<float> Of(float AudioVoice::*member) {
        std::vector<float> values;
        for (const AudioVoice& voice : AudioPlayback::Get().Voices()) values.push_back(voice.*member);
        return values;
    }
    static std::vector<float> Gains() { return Of(&AudioVoice::gain); }
    static std::vector<float> Speeds() { return Of(&AudioVoice::speed); }

    test::Stage stage;
};

TEST_F(AudioTest, ASoundLastsAsLongAsItsClipAtItsPitchEvenWhileTheGameIsPaused) {
    Load("Pitch: 12, Layers: [{Clip: audio/Second}]");
    // Stops the game's clock; the sound must run on regardless.
    Time::SetScale(0);
    Audio::Play("Test");
    EXPECT_TRUE(Audio::IsActive("Test", stage.Find("Manager")));
    // At speed 2 the clip of one second is over in half a second, which falls between frame 29 and
    // frame 33.
    stage.Step(29);
    EXPECT_THAT(Speeds(), ElementsAre(2));
    stage.Step(4);
    EXPECT_FALSE(Audio::IsActive("Test"));
    EXPECT_THAT(Speeds(), IsEmpty());
}

TEST_F(AudioTest, StopReachesOneObjectAndStopAllEveryOne) {
    Load("Loop: true, FadeInTime: 1, FadeOutTime: 0.5, Layers: [{Clip: audio/Second}]");
    Audio::Play("Test", stage.Find("A"));
    Audio::Play("Test", stage.Find("B"));
    stage.Step(31);
    // About half of the fade of one second has passed. The sound loops, so both voices are still
    // there after the wait that completes the fade.
    EXPECT_THAT(Gains(), testing::Each(FloatNear(0.5f, 0.01f)));
    stage.Wait(2);

    Audio::Stop("Test", stage.Find("A"));
    // A stopped sound stops counting as active at once, although its voice goes on fading: 16
    // frames later it is about halfway through its 0.5 s, while B is untouched at 1.
    EXPECT_FALSE(Audio::IsActive("Test", stage.Find("A")));
    EXPECT_TRUE(Audio::IsActive("Test"));
    stage.Step(16);
    EXPECT_THAT(Gains(), ElementsAre(FloatNear(0.5f, 0.01f), 1));

    Audio::StopAll("Test");
    stage.Wait(0.6f);
    EXPECT_THAT(Gains(), IsEmpty());
}

TEST_F(AudioTest, APatternPlaysItsChordsAndRestsInTimeAndLoops) {
    // Each entry lasts two beats, 1.5 s, and the bar line takes no time. The chord sounds at 0,
    // the rest follows at 1.5, the low note at 3 and the loop starts over at 4.5. At speed 0.5 the
    // low note lasts 2 s, until 5, so at 4.75 it overlaps the second chord.
    Load(R"(Loop: true, Beat: 0.75, Layers: [{Clip: audio/Second, Beats: 2, Notes: "0+12 | . -12"}])");
    Audio::Play("Test");
    stage.Wait(0.25f);
    EXPECT_THAT(Speeds(), ElementsAre(1, 2));
    stage.Wait(1.5f);
    EXPECT_THAT(Speeds(), IsEmpty());
    EXPECT_TRUE(Audio::IsActive("Test"));
    stage.Wait(1.5f);
    EXPECT_THAT(Speeds(), ElementsAre(0.5f));
    stage.Wait(1.5f);
    EXPECT_THAT(Speeds(), ElementsAre(0.5f, 1, 2));
}

TEST_F(AudioTest, ParametersAndSwitchesActOnTheirObjectAlone) {
    Load(
        R"(Loop: true, DefaultVariant: Day, Parameters: [{Name: Speed, Volume: [[0, 1], [10, 0]], Pitch: [[0, 0], [5, 12]]}],
            Layers: [{Clip: audio/Second, Variant: Day}, {Clip: audio/Second, Variant: Night}])");
    Audio::SetParameter("Test", "Speed", 5, stage.Find("A"));
    // NAN is refused and the 5 set before stays in force.
    Audio::SetParameter("Test", "Speed", NAN, stage.Find("A"));
    Audio::Play("Test", stage.Find("A"));
    Audio::Play("Test", stage.Find("B"));
    Audio::SetSwitch("Test", "Night", stage.Find("B"));
    stage.Step();
    // Voices come in the order of playing, Day before Night for each object, and the variant not
    // chosen runs silently. A's parameter of 5 lies halfway from volume 1 to 0, hence 0.5, and at
    // the pitch of 12, hence speed 2. B has neither parameter nor A's switch.
    EXPECT_THAT(Gains(), ElementsAre(FloatNear(0.5f, 1e-4f), 0, 0, 1));
    EXPECT_THAT(Speeds(), ElementsAre(2, 2, 1, 1));
}

TEST_F(AudioTest, MutingAGroupSilencesWhatIsBelowItAndTheSoundsOfLaterScenes) {
    Load("Loop: true, Layers: [{Clip: audio/Second, Volume: 0.5}]");
    Audio::Play("Test");
    stage.Load("[{name: Local, prefab: audio/Loop, components: {AudioComponent: {Layers: [{Clip: audio/Second}]}}}]",
               "Next");
    Audio::Play("Local");
    AudioListener::SetVolume(0.5f);
    stage.Wait(0.2f);
    // Test has 0.5 of its own times the listener's 0.5; Local has the listener's 0.5 alone. Test
    // is still playing although its scene has been replaced.
    EXPECT_THAT(Gains(), ElementsAre(0.25f, 0.5f));

    // Local belongs to a later scene and names no group, yet muting the default group silences it
    // as well. Muted sounds stay active.
    AudioManager::get_Instance()->GetComponentByName("Group")->Mute = true;
    stage.Step();
    EXPECT_THAT(Gains(), ElementsAre(0, 0));
    EXPECT_TRUE(Audio::IsActive("Test"));
}

TEST_F(AudioTest, ALoopNeitherPilesUpNorOutlivesItsObject) {
    Load("Loop: true, MaxInstances: 1, Layers: [{Clip: audio/Second}]");
    for (int i = 0; i < 3; ++i) Audio::Play("Test", stage.Find("A"));
    stage.Wait(0.3f);
    // Three plays with MaxInstances at 1 leave one voice.
    EXPECT_THAT(Gains(), ElementsAre(1));
    stage.Find("A").SetActive(false);
    stage.Step();
    // Deactivating the object silences the voice but keeps it; destroying the object removes it.
    EXPECT_THAT(Gains(), ElementsAre(0));
    Scene::Destroy(stage.Find("A"));
    stage.Wait(0.3f);
    EXPECT_THAT(Gains(), IsEmpty());
}

TEST_F(AudioTest, UnknownEventsAndBadListenersAreRefusedWithAWarning) {
    Audio::Play("Nothing");  // there is no manager yet
    Load("");
    AudioEventManager& manager = *AudioEventManager::get_Instance();
    EXPECT_FALSE(manager.PostEvent("Nothing"));
    EXPECT_FALSE(manager.SetParameter("Nothing", "Speed", 1));
    EXPECT_FALSE(manager.IsEventActive("Nothing"));
    // Several calls used the unknown name, but it is logged only once.
    EXPECT_EQ(stage.CountLogged("\"Nothing\""), 1);

    AudioComponent& sound = stage.Get<AudioComponent>("Test");
    // The sound already listens to its own name, so adding that again is refused, as are a null
    // sound and an empty name. None of these may leave an entry in EventNames.
    EXPECT_FALSE(manager.AddEventListener(sound, "Test"));
    EXPECT_FALSE(manager.AddEventListener(nullptr, "Other"));
    EXPECT_FALSE(manager.AddEventListener(sound, ""));
    EXPECT_TRUE(manager.AddEventListener(sound, "Other"));
    EXPECT_THAT(manager.EventNames, ElementsAre("Test", "Other"));
}

TEST_F(AudioTest, DamagedSoundsAndPatternsAreErrorsThatSayWhere) {
    const std::string good = OneSecondWave();
    // Overwrites bytes in place, so the length of the file stays the same. Replacements with zero
    // bytes pass their length explicitly, or they would come out empty.
    const auto with = [&](std::size_t at, std::string_view bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    const std::string damaged[] = {"",
                                   good.substr(0, 30),
                                   good.substr(0, 100),
                                   with(8, "AVI "),
                                   with(22, "\2"),
                                   with(24, {"\0\0", 2}),
                                   with(16, "\xff\xff\xff\xff"),
                                   with(40, {"\0\0", 2})};
    for (int i = 0; const std::string& bytes : damaged) {
        // Each case has its own path, so the error taken below must be that of this very file.
        const std::string path = Format("audio/Damaged{}", i++);
        stage.Write(path + ".wav", bytes);
        EXPECT_FALSE(Resources::Load<AudioClip>(path)) << path;
        EXPECT_TRUE(stage.TakeError(path));
    }
    EXPECT_THAT([&] { Load(R"(Layers: [{Notes: "0 do"}])"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("\"do\" is no note")));
}

}  // namespace
