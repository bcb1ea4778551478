/*
 * Sorts the listeners' events into one music event and a list of stings at the start, then polls
 * the stings each frame. A sting that begins raises the target of `Ducking`, and the hold time
 * brings it back to zero. The smoothed value goes to the music event as a parameter.
 */
#include "game/presentation/sound/MusicDucker.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEventManager.h"
#include "engine/core/text/Text.h"
#include "game/flow/level/LevelController.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kMusicMarker = "MUSIC";
constexpr std::string_view kTriggerMarker = "STING";
constexpr std::string_view DuckParameter = "Duck";
constexpr float kDuckDepth = 0.7f;
constexpr float kDuckTime = 0.25f;  // seconds of smoothing
constexpr float kReleaseTime = 1;

GameObject& LevelObject() { return LevelController::get_Instance()->GetGameObject(); }

}  // namespace

void MusicDucker::Describe(TypeBuilder<MusicDucker>& type) {
    type.Base<Behaviour>();
    type.Field("HoldTime", &MusicDucker::HoldTime);
    type.State("MusicEvent", &MusicDucker::MusicEvent);
    type.State("TriggerEvents", &MusicDucker::TriggerEvents);
    type.State("Ducking", &MusicDucker::Ducking);
    type.State("LastTriggerStart", &MusicDucker::LastTriggerStart);
    type.State("WasActive", &MusicDucker::WasActive);
}

// Names are compared in upper case, so their spelling in the scene may vary. A name with both
// markers counts as music, because that is tested first, and of several music events the last one
// found is kept.
void MusicDucker::Start() {
    Ducking.RiseTime = kDuckTime;
    Ducking.FallTime = kReleaseTime;
    for (const Ref<AudioEventListener>& listener : GetComponentsInChildren<AudioEventListener>()) {
        const std::string name = Text::ToUpper(listener->EventName);
        if (Text::Contains(name, kMusicMarker)) {
            MusicEvent = listener->EventName;
        } else if (Text::Contains(name, kTriggerMarker)) {
            TriggerEvents.push_back(listener->EventName);
        }
    }
    if (Audio::IsAvailable()) Audio::SetParameter(MusicEvent, DuckParameter, 0, LevelObject());
}

void MusicDucker::Update() {
    if (!Audio::IsAvailable()) return;
    const bool active = std::any_of(TriggerEvents.begin(), TriggerEvents.end(),
                                    [](const std::string& event) { return Audio::IsActive(event, LevelObject()); });
    // Only the change from silence to sound starts a duck. For a sting that starts at 10 seconds
    // and lasts 6, the target is 0.7 until 12.5 and then 0, though the sting sounds until 16. A
    // second sting that overlaps the first does not renew the hold.
    if (active && !WasActive) {
        Ducking.Target = kDuckDepth;
        LastTriggerStart = Time::Now();
    }
    if (Time::Now() - LastTriggerStart > HoldTime) Ducking.Target = 0;
    WasActive = active;

    const float previous = Ducking.Value;
    Ducking.Update();
    // A settled value is not sent again.
    if (Ducking.Value != previous) Audio::SetParameter(MusicEvent, DuckParameter, Ducking.Value, LevelObject());
}

}  // namespace game
