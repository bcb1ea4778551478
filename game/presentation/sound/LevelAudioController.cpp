/*
 * Runs a level's sound: it starts the main music after a short delay, keeps all but one walker's
 * chatter quiet, and offers cues to stop or restart the audio. Update polls for the music until
 * MusicStarted is set, then goes on choosing the walker every frame. The delayed restarts go
 * through Invoke instead, and StopAll cancels those still waiting. Events are played on this
 * component's own object, while StopAll ends them on whatever object they sound.
 */
#include "game/presentation/sound/LevelAudioController.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioManager.h"
#include "game/flow/level/LevelController.h"
#include "game/frontend/menus/HubMenuController.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/presentation/sound/AnimationSoundGroup.h"
#include "game/presentation/sound/MusicController.h"
#include "game/presentation/sound/ParameterFades.h"
#include "game/presentation/sound/PoweredLoopSound.h"
#include "game/presentation/sound/SoundNames.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kDefaultMusic = "MusicCalm";
constexpr std::string_view kDefaultWalkerEvent = "CrabChatter";
constexpr std::string_view kSeaLoopEvent = "SeaLoop";

// Seconds.
constexpr float kMusicDelay = 0.5f;
constexpr float kSecondaryPause = 2;

bool IsAbout(Ref<NpcWalker> walker) { return walker && walker->GetGameObject().IsActiveInHierarchy(); }

// Stops every instance of the event, not just the one on this object.
void StopWhereverActive(std::string_view event) {
    if (Audio::IsActive(event)) Audio::StopAll(event);
}

}  // namespace

void LevelAudioController::Describe(TypeBuilder<LevelAudioController>& type) {
    type.Base<Behaviour>();
    type.Field("MainEvent", &LevelAudioController::MainEvent);
    type.Field("WalkerEvent", &LevelAudioController::WalkerEvent);
    type.Field("SecondaryEvent", &LevelAudioController::SecondaryEvent);
    type.Field("LoopEventA", &LevelAudioController::LoopEventA);
    type.Field("LoopEventB", &LevelAudioController::LoopEventB);
    type.State("Walkers", &LevelAudioController::Walkers);
    type.State("MusicStarted", &LevelAudioController::MusicStarted);
    type.State("StartBlocked", &LevelAudioController::StartBlocked);
    type.State("StartTime", &LevelAudioController::StartTime);
    type.Method("StartLevelMusic", &LevelAudioController::StartLevelMusic);
    type.Method("StopAll", &LevelAudioController::StopAll);
    type.Method("StopAllAndSchedule", &LevelAudioController::StopAllAndSchedule);
    type.Method("StopSecondary", &LevelAudioController::StopSecondary);
    type.Method("PlaySecondary", &LevelAudioController::PlaySecondary);
    type.Method("AttachToPlayer", &LevelAudioController::AttachToPlayer);
}

bool LevelAudioController::IsAudioAvailable() { return Audio::IsAvailable(); }

// The component must sit on the same object as the level's LevelController.
Ref<LevelAudioController> LevelAudioController::OfLevel() {
    return LevelController::get_Instance()->GetComponent<LevelAudioController>();
}

void LevelAudioController::Start() {
    if (MainEvent.empty()) {
        Log::Warning("The scene names no music; playing the default", this);
        MainEvent = kDefaultMusic;
    }
    if (WalkerEvent.empty()) WalkerEvent = kDefaultWalkerEvent;
    // The walkers are gathered once, so one created later is not managed here.
    Walkers = Scene::FindObjectsOfType<NpcWalker>();
    const Ref<HubMenuController> menu = Scene::FindObjectOfType<HubMenuController>();
    // This holds back only the automatic start in Update. A direct or scheduled call of
    // StartLevelMusic still plays.
    StartBlocked = menu && menu->ChapterCompleted;
    StartTime = Time::Now();
    MusicStarted = false;
}

void LevelAudioController::Update() {
    const bool due = !StartBlocked && !MusicStarted && Time::Now() - StartTime > kMusicDelay;
    // Until the audio is available this is tried again every frame, as MusicStarted stays false.
    if (due && IsAudioAvailable()) StartLevelMusic();
    LetNearestWalkerSound();
}

// Lets WalkerEvent sound only from the active walker nearest the player, and only while that one
// is in view. With walkers at 3 and 5 units and the nearer out of view, both are silent; the
// farther does not take over. The walkers' other sounds are not affected.
void LevelAudioController::LetNearestWalkerSound() {
    if (Walkers.empty()) return;
    const Ref<GameObject> player = LevelController::get_PlayerObject();
    if (!player) return;

    Ref<NpcWalker> nearest;
    float nearestDistance = 0;
    for (const Ref<NpcWalker>& walker : Walkers) {
        if (!IsAbout(walker)) continue;
        const float distance = Vector3::Distance(player->GetTransform().Position(), walker->GetTransform().Position());
        // The first active walker is taken whatever its distance, and on a tie the earlier one in
        // the list stays.
        if (!nearest || distance < nearestDistance) {
            nearest = walker;
            nearestDistance = distance;
        }
    }
    for (const Ref<NpcWalker>& walker : Walkers) {
        const Ref<AnimationSoundGroup> group = IsAbout(walker) ? walker->get_SoundGroup() : nullptr;
        // An inactive walker keeps the suppression it had, and is brought up to date in the first
        // update after it returns.
        if (!group) continue;
        if (walker == nearest && walker->InView) {
            group->Unsuppress(WalkerEvent);
        } else {
            group->Suppress(WalkerEvent);
        }
    }
}

void LevelAudioController::StartLevelMusic() {
    Log::Info(Format("Starting the music: {}", MainEvent), this);
    if (!IsAudioAvailable()) return;
    Audio::Play(MainEvent, GetGameObject());
    // Set only once the event has been played, so that a call without audio does not end the
    // attempts in Update.
    MusicStarted = true;
    if (Scene::FindObjectOfType<AudioParameterFade>()) {
        // Hands the fade's present value to the event just started, on the same object, so that
        // the music joins a fade at its current level.
        Audio::SetParameter(MainEvent, SoundNames::MusicParameter, AudioParameterFade::CurrentValue(), GetGameObject());
    }
}

// MusicStarted is left alone, so Update does not restart music that had already begun;
// StopAllAndSchedule is the way to get it back. Without audio it returns before anything is
// cancelled.
void LevelAudioController::StopAll() {
    if (!IsAudioAvailable()) return;
    for (const std::string* event : {&MainEvent, &SecondaryEvent, &LoopEventA, &LoopEventB}) StopWhereverActive(*event);
    if (const auto music = Scene::FindObjectOfType<MusicController>()) music->StopAllEvents();
    // Restarts still waiting would otherwise break the silence: the music up to half a second
    // later, the secondary event up to 2 seconds later.
    CancelInvoke("StartLevelMusic");
    CancelInvoke("PlaySecondary");
    StopWhereverActive(PoweredLoopSound::LoopEvent);
    StopWhereverActive(kSeaLoopEvent);
    if (const auto stack = Scene::FindObjectOfType<LayeredSoundStack>()) stack->StopAllLayers();
}

void LevelAudioController::StopAllAndSchedule() {
    // StopAll has to come first, because it cancels any waiting StartLevelMusic and would take the
    // new one with it.
    StopAll();
    Invoke("StartLevelMusic", kMusicDelay);
}

// A pause rather than an end: the event plays again after kSecondaryPause unless StopAll comes in
// between. Only the instance on this object is stopped.
void LevelAudioController::StopSecondary() {
    Audio::Stop(SecondaryEvent, GetGameObject());
    Invoke("PlaySecondary", kSecondaryPause);
}

void LevelAudioController::PlaySecondary() { Audio::Play(SecondaryEvent, GetGameObject()); }

void LevelAudioController::AttachToPlayer() {
    // The listener must still be somewhere under this object when this is called, and a player
    // must exist.
    Transform& listener = GetComponentInChildren<AudioListener>()->GetTransform();
    listener.SetParent(LevelController::get_PlayerObject()->GetTransform());
    // Zeroed after the change of parent, since a local position counts from the new parent; the
    // listener then sits at the player's origin.
    listener.SetLocalPosition(Vector3::Zero());
}

}  // namespace game
