/*
 * Drives a level from recorded touches and turns its completion into a test signal. `Awake`
 * switches the recorder to playback, `Start` subscribes to the completed level, and `Update`
 * checks the set-up once after `Delay`. From there the recorder feeds the level until
 * `OnLevelCompleted` passes the test; this class sets no time limit of its own.
 */
#include "game/devtools/recording/ReplayLevelTest.h"

#include "engine/Scripting.h"
#include "game/devtools/harness/SceneTestDriver.h"
#include "game/devtools/harness/SceneTestSignals.h"
#include "game/devtools/recording/TouchRecorder.h"
#include "game/flow/level/LevelController.h"

namespace game {

using namespace engine;

void ReplayLevelTest::Describe(TypeBuilder<ReplayLevelTest>& type) {
    type.Base<Behaviour>();
    type.Field("Delay", &ReplayLevelTest::Delay);
    type.State("Validated", &ReplayLevelTest::Validated);
    type.State("Countdown", &ReplayLevelTest::Countdown);
    type.State("Recorder", &ReplayLevelTest::Recorder);
    type.Method("OnLevelCompleted", &ReplayLevelTest::OnLevelCompleted);
}

void ReplayLevelTest::Awake() {
    // A level scene brings no test runner of its own.
    SceneTestDriver::GetOrCreateDriver();
    Recorder = Scene::FindWithTag(TouchRecorder::kTag)->GetComponent<TouchRecorder>();
    if (const auto controller = LevelController::get_Instance()) controller->LoadingBlocked = true;
    if (!Recorder) return;
    Log::Info("Switching the touch recorder to playback", this);
    // The recorder's own `Start` reads these flags to choose between loading and recording, so
    // they are set as early as `Awake`.
    Recorder->Record = false;
    Recorder->Playback = true;
}

void ReplayLevelTest::Start() {
    Countdown = Delay;
    LevelController::Hub(LevelEventKind::LevelCompleted).AddHandler({this, [this] { OnLevelCompleted(); }});
    // Set again, because in `Awake` there may have been no controller yet.
    LevelController::get_Instance()->LoadingBlocked = true;
    if (!Recorder->get_IsLoaded()) Recorder->Load();
}

void ReplayLevelTest::Update() {
    if (Validated) return;
    Countdown -= Time::Delta();
    if (Countdown > 0) return;
    // Set before the check, so that a fault is signalled once and not in every later frame.
    Validated = true;
    if (const std::string fault = FindSetUpFault(); !fault.empty())
        SceneTestSignals::FailWithMessage(GetGameObject(), fault);
}

std::string ReplayLevelTest::FindSetUpFault() const {
    // The first fault found is the one reported, and the recorder is tested for null before it is
    // asked anything.
    if (!Scene::Find(LevelController::kPlayerObjectName)) return "The scene has no player";
    if (!Recorder) return "The scene has no touch recorder";
    if (!Recorder->get_IsLoaded()) return "No recording has been loaded";
    if (Recorder->get_ScreenWidth() != Screen::Width() && Recorder->get_ScreenHeight() != Screen::Height()) {
        return Format("The recording needs the screen {}x{}", Recorder->get_ScreenWidth(),
                      Recorder->get_ScreenHeight());
    }
    return {};
}

void ReplayLevelTest::OnLevelCompleted() {
    // The block ends before the signal, so whatever answers the pass finds loading allowed.
    LevelController::get_Instance()->LoadingBlocked = false;
    Log::Info("The replay completed the level", this);
    SceneTestSignals::Pass(GetGameObject());
}

}  // namespace game
