/*
 * Keeps the player's two mute choices, stores them in the preferences and applies them to the
 * music and sound groups of the scene. The flags live in a shared slot rather than in the
 * component, so code without an instance can read and change them. `Start` loads and applies them,
 * and the toggle methods flip, apply and save. Music is also silenced while the device plays other
 * audio, which never touches the saved choice.
 */
#include "game/flow/storage/SettingsFlags.h"

#include "engine/Scripting.h"
#include "engine/audio/AudioComponent.h"
#include "engine/core/storage/Preferences.h"
#include "game/frontend/device/DeviceUtilsBridge.h"
#include "game/frontend/widgets/ToggleButton.h"
#include "game/presentation/sound/LevelAudioController.h"
#include "game/presentation/sound/SoundNames.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kMusicKey = "MusicMuted";
constexpr std::string_view kSoundKey = "SoundMuted";

struct MuteFlags {
    bool music = false;
    bool sound = false;
};

bool LoadFlag(std::string_view key) {
    // Only a stored 1 means muted; any other number reads as not muted.
    const bool muted = Preferences::GetInt(key) == 1;
    Log::Info(Format("Loaded {}: {}", key, muted));
    return muted;
}

void SaveFlag(std::string_view key, bool muted) {
    Preferences::SetInt(key, muted ? 1 : 0);
    Log::Info(Format("Saved {}: {}", key, muted));
}

/// Null in a scene without the audio manager.
Ref<AudioComponent> FindGroup(std::string_view objectName) {
    const Ref<GameObject> object = Scene::Find(objectName);
    return object ? object->GetComponent<AudioComponent>() : nullptr;
}

}  // namespace

void SettingsFlags::Describe(TypeBuilder<SettingsFlags>& type) {
    type.Base<Behaviour>();
    type.Field("MusicToggle", &SettingsFlags::MusicToggle);
    type.Field("SoundToggle", &SettingsFlags::SoundToggle);
    type.State("MusicGroup", &SettingsFlags::MusicGroup);
    type.State("SoundGroup", &SettingsFlags::SoundGroup);
    type.State("OtherAudioPlaying", &SettingsFlags::OtherAudioPlaying);
    type.Property("MusicMuted", [](SettingsFlags&) { return MusicMuted(); });
    type.Property("SoundMuted", [](SettingsFlags&) { return SoundMuted(); });
    type.Method("Load", &SettingsFlags::Load);
    type.Method("Save", &SettingsFlags::Save);
    type.Method("ApplyMusic", &SettingsFlags::ApplyMusic);
    type.Method("RefreshToggles", &SettingsFlags::RefreshToggles);
    type.Method("ToggleMusic", &SettingsFlags::ToggleMusic);
    type.Method("ToggleSound", &SettingsFlags::ToggleSound);
}

// Gives out a reference, so a caller can assign to it. That changes the flag alone: `ApplyMusic`
// carries it to the group and `Save` to the preferences.
bool& SettingsFlags::MusicMuted() { return Slot<MuteFlags>().music; }
bool& SettingsFlags::SoundMuted() { return Slot<MuteFlags>().sound; }

void SettingsFlags::Load() {
    MusicMuted() = LoadFlag(kMusicKey);
    SoundMuted() = LoadFlag(kSoundKey);
}

void SettingsFlags::Save() {
    SaveFlag(kMusicKey, MusicMuted());
    SaveFlag(kSoundKey, SoundMuted());
}

void SettingsFlags::Start() {
    OtherAudioPlaying = DeviceUtilsBridge::IsOtherAudioPlaying();
    Load();
    // Must come before `ApplyMusic`, which does nothing without a group; the flags and
    // `OtherAudioPlaying` must be known by then too.
    MusicGroup = FindGroup(SoundNames::kMusicGroup);
    ApplyMusic();
    SoundGroup = FindGroup(SoundNames::kSoundGroup);
    ApplySound();
}

void SettingsFlags::OnApplicationPause(bool paused) {
    Log::Info(Format("Application paused: {}", paused));
    // Asked again on pausing and on resuming, since other audio may have started or stopped
    // meanwhile. Only the music depends on it, so the sound group is left alone.
    OtherAudioPlaying = DeviceUtilsBridge::IsOtherAudioPlaying();
    ApplyMusic();
}

void SettingsFlags::ApplyMusic() {
    if (!MusicGroup) return;
    // With the flag off and other audio playing, the group is muted although the player's choice
    // stays unmuted.
    MusicGroup->Mute = MusicMuted() || OtherAudioPlaying;
    Log::Info(Format("Music group muted: {}", MusicGroup->Mute));
}

void SettingsFlags::ApplySound() {
    if (SoundGroup) SoundGroup->Mute = SoundMuted();
}

void SettingsFlags::RefreshToggles() {
    Log::Info("Refreshing the audio toggles");
    MusicToggle->SetState(MusicMuted());
    SoundToggle->SetState(!SoundMuted());
}

void SettingsFlags::ToggleMusic() {
    MusicMuted() = !MusicMuted();
    ApplyMusic();
    Save();
    // The flag has been flipped by now, so this runs only when music has just been switched on.
    if (!MusicMuted()) LevelAudioController::OfLevel()->StartLevelMusic();
}

void SettingsFlags::ToggleSound() {
    SoundMuted() = !SoundMuted();
    ApplySound();
    Save();
}

}  // namespace game
