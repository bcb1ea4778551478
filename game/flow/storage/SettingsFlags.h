#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class AudioComponent;
}

namespace game {

class ToggleButton;

/// The player's two mute switches: keeps them on this device and applies them to the audio groups.
class SettingsFlags : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SettingsFlags>& type);

    static bool& MusicMuted();
    static bool& SoundMuted();
    static void Load();
    /// They reach the disk with the next save of the preferences.
    static void Save();

    engine::Ref<ToggleButton> MusicToggle;  ///< on while the music is muted
    engine::Ref<ToggleButton> SoundToggle;  ///< on while the sounds are not

    engine::Ref<engine::AudioComponent> MusicGroup;
    engine::Ref<engine::AudioComponent> SoundGroup;
    bool OtherAudioPlaying = false;  ///< our music gives way to another application's

    void ApplyMusic();
    void RefreshToggles();
    void ToggleMusic();
    void ToggleSound();

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void ApplySound();
};

}  // namespace game
