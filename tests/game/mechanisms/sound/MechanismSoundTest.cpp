/*
 * Feeds a sound component the calls that a turning, sliding or moving mechanism makes, and
 * compares the events it posts with an expected list. Most tests use a lone part on a small stage;
 * one works a real crank with a finger. Taking from the log empties it, so each expectation covers
 * what was posted since the last one and depends on the order of the calls. The number at the end
 * of a note event comes from a note table and tells which step sounded.
 */
#include "game/mechanisms/sound/MechanismSound.h"

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/mechanisms/sound/MechanismSoundPresets.h"
#include "game/presentation/sound/NoteTableRegistry.h"
#include "tests/support/Handles.h"
#include "tests/support/SoundLog.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A part with a sound. The default table, "Rising", counts up from 5 and has ten notes.
struct Part {
    // Format turns doubled braces into single ones, so the fields end up inside the component's
    // own pair.
    explicit Part(std::string_view fields)
        : stage(Format("[{{name: Part, components: {{MechanismSound: {{{}}}}}}}, {{prefab: audio/SoundPresets}}]",
                       fields)) {
        stage.Step();
    }

    // Each angle gets a frame of its own, as if the mechanism had moved between frames.
    void TurnThrough(std::initializer_list<float> angles, bool settling = false, float step = 90) {
        for (const float angle : angles) {
            sound.OnValueChanged(settling, angle, step);
            stage.Step();
        }
    }

    // Members are initialised in the order of declaration, and the stage must come first because
    // the reference to the sound is looked up in it.
    test::Stage stage;
    test::SoundLog log;
    MechanismSound& sound = stage.Get<MechanismSound>("Part");
};

TEST(MechanismSound, StepTicksSoundAtAGrabAndAtEachStepPassedOnceRearmed) {
    Part part("Mode: StepTicks, EventName: NotePluck");
    part.sound.OnGrab(10, 90);
    EXPECT_THAT(part.log.Take(), ElementsAre("NotePluck_5"));
    EXPECT_TRUE(Audio::IsActive("NotePluck_5", part.stage.Find("Part")));

    part.TurnThrough({-5, 5, -5, 20, 44, 46, 80});
    EXPECT_THAT(part.log.Take(), IsEmpty()) << "wobbling within 15 degrees, and passing halfway";
    // With steps of 90, 95 passes the first and 185 the second. Going back to 85 is silent, since
    // the value has not been far enough from 90 to rearm. A step of 120 taken as given would not
    // have sounded at 95.
    part.TurnThrough({95, 85, 120, 185}, false, 120);
    EXPECT_THAT(part.log.Take(), ElementsAre("NotePluck_6", "NotePluck_7")) << "steps are capped at 90";
    // 183 is 3 degrees past the step, enough to rearm while settling, so 179 sounds the same step
    // again. Under a finger it would take 15.
    part.TurnThrough({183, 179}, true);
    EXPECT_THAT(part.log.Take(), ElementsAre("NotePluck_7")) << "settling rearms after 2 degrees";
    part.TurnThrough({-50, -20, 5});
    EXPECT_THAT(part.log.Take(), ElementsAre("NotePluck_5")) << "the fourth step is the first again";
}

TEST(MechanismSound, ACrankUnderAFingerPlaysUpItsChord) {
    test::Stage stage(R"([{name: Rig, prefab: LevelRig}, {name: Home, prefab: Tile}, {name: Player, prefab: Player},
                          {name: Crank, prefab: Crank, position: [0, 0, 4]}])");
    test::SoundLog log;
    stage.Wait(1);
    ASSERT_TRUE(test::TurnHandle(stage, "Crank", 180));
    // A whole level may post other sounds as well, so only the presence of these notes is
    // required, not their order.
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({"NotePluck_5", "NotePluck_7", "NotePluck_8"}));
}

TEST(MechanismSound, NotesTakeTheirOffsetTwiceAndWrapRoundTheirTables) {
    Part part("Mode: StepTicks, EventName: NotePluck, SecondEventName: NoteWood, SecondNoteTable: Low, NoteOffset: 1");
    // 300 / 30 is step 10, which wraps to the start of the ten notes. The offset of 1 counts
    // twice, so the note is 5 + 2 = 7; counted once it would be 6.
    part.sound.OnGrab(300, 30);
    EXPECT_THAT(part.log.Take(), ElementsAre("NotePluck_7", "NoteWood_4"));
    part.sound.NoNotes = true;
    // Without notes the bare event names are posted, and a step of 0 is accepted.
    part.sound.OnGrab(300, 0);
    EXPECT_THAT(part.log.Take(), ElementsAre("NotePluck", "NoteWood"));
}

TEST(MechanismSound, GridTicksRiseAlongATrackAndKeepQuietBetweenPoints) {
    Part part("Mode: GridTicks, EventName: NoteWood");
    const Vector3 diagonal{1, 0, 1};
    // The part moves along x and z at once, to about 2.4 on each. Three notes, for 0, 1 and 2,
    // show that grid points are counted and not the length of the path, which is about 3.4. The
    // exact test for 0 is true for the first move only.
    for (float x = 0; x < 2.45f; x += 0.07f) {
        part.sound.GetTransform().SetLocalPosition(diagonal * x);
        part.sound.OnTrackMoved(1, 4, x == 0, x / 4);
        part.stage.Step(2);
    }
    EXPECT_THAT(part.log.Take(), ElementsAre("NoteWood_5", "NoteWood_6", "NoteWood_7"));
}

TEST(MechanismSound, AlongATrackTheSecondTuneStartsOverWithTheFirst) {
    Part part(
        "Mode: GridTicks, EventName: NoteWood, NoteTable: Low, SecondEventName: NoteBell, SecondNoteTable: Rising");
    // The track has as many steps as Low has notes, so at its far end the first tune is back at
    // its beginning. The second must then play its own first note, 5, even if its table has notes
    // left.
    part.sound.OnTrackMoved(1, NoteTableRegistry::GetTableLength("Low"), true, 1);
    EXPECT_THAT(part.log.Take(), testing::Contains("NoteBell_5"));
}

TEST(MechanismSound, ASpeedSoundPlaysWhileItIsDrivenAndReportsAClampedSpeed) {
    // A stride of 0.1 in a frame of 1/60 second is a speed of 6. A stride of 1 would be 60 and is
    // held at 19.8.
    for (const auto& [stride, speed] : {std::pair{0.1f, 6.0f}, {1.0f, 19.8f}}) {
        Part part("Mode: SpeedFastRise, EventName: SlideLight, SecondEventName: Winch");
        for (int frame = 0; frame < 10; ++frame) {
            part.sound.GetTransform().Translate({stride, 0, 0});
            part.sound.OnMoved();
        }
        // Asking straight after a move must not end the sounds; the log shows their stops only
        // after three frames without motion.
        part.sound.CheckStopped();
        EXPECT_THAT(part.log.Take(), ElementsAre("SlideLight", "Winch"));
        EXPECT_NEAR(part.log.TakeParameter("Winch", "Speed").value(), speed, 0.01f);
        part.stage.Step(3);
        EXPECT_THAT(part.log.Take(), ElementsAre("Stop SlideLight", "Stop Winch"));
    }
}

TEST(MechanismSound, ALoopRunsFromTheFirstChangeUntilItIsStopped) {
    Part part("Mode: Loop, EventName: Winch");
    part.TurnThrough({0.2f, 0.4f});
    // Unlike a speed sound, a loop keeps running through frames without a change, and the second
    // value only updates its parameter.
    part.stage.Step(5);
    part.sound.Stop();
    part.stage.Step();
    EXPECT_THAT(part.log.Take(), ElementsAre("Winch", "Stop Winch"));
    EXPECT_EQ(part.log.TakeParameter("Winch", "Value"), 0.4f);
}

TEST(MechanismSound, MutingInMidLoopSilencesIt) {
    Part part("Mode: Loop, EventName: Winch");
    part.TurnThrough({0.2f, 0.4f});
    part.sound.Mute();
    // Changes after muting must not start the loop again, so one start and one stop are all that
    // is logged.
    part.TurnThrough({0.6f, 0.8f});
    EXPECT_THAT(part.log.Take(), ElementsAre("Winch", "Stop Winch"));
}

TEST(MechanismSound, PulsesAreSpacedAndNothingSoundsWhileMutedOrSkipping) {
    Part part("Mode: Loop, EventName: Winch, PulseEventName: Settle, ScaleInterval: true");
    part.stage.Wait(0.3f);
    // The third pulse follows the second by only 0.15 seconds and is dropped. The last wait is
    // long enough that spacing cannot explain the silence checked below.
    for (const float wait : {1.1f, 0.15f, 2.0f}) {
        part.sound.PostPulse(0.99f, 1);
        part.stage.Wait(wait);
    }
    EXPECT_THAT(part.log.Take(), ElementsAre("Settle", "Settle"));

    // Exactly one of skipping and muting is on in each round. Skipping is shared by the whole
    // program, and the second round leaves it off for later tests.
    for (const bool skip : {true, false}) {
        SequenceAction::set_Skip(skip);
        part.sound.Muted = !skip;
        part.sound.PostPulse(0.99f, 1);
        part.TurnThrough({1});
    }
    EXPECT_THAT(part.log.Take(), IsEmpty());
}

TEST(MechanismSound, PresetsAddASuffixToRunningSoundsAndFallBackToTheFirst) {
    Part part("UseAltSuffix: true");
    // The id 9 has no preset of its own and gets the first one, SlideHeavy. NotePluck keeps its
    // plain name although the suffix is asked for.
    const std::pair<SoundPresetId, const char*> cases[] = {{SoundPresetId::Rotator, "NotePluck"},
                                                           {SoundPresetId::ScriptedRotator, "TurnHeavy"},
                                                           {SoundPresetId{9}, "SlideHeavy"}};
    for (const auto& [id, event] : cases) {
        part.sound.ApplyPresetUnlessConfigured(id);
        EXPECT_EQ(part.sound.EventName, event);
    }
    // Once the sound counts as configured, the Track preset must leave the mode as it was.
    part.sound.Configured = true;
    part.sound.ApplyPresetUnlessConfigured(SoundPresetId::Track);
    EXPECT_EQ(part.sound.Mode, MechanismSoundMode::Speed);
}

}  // namespace
