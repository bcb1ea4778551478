#pragma once

#include <string>
#include <vector>

#include "game/mechanisms/sound/MechanismSound.h"

namespace game {

/// Ready-made settings for a `MechanismSound`.
struct MechanismSoundPreset {
    static void Describe(engine::TypeBuilder<MechanismSoundPreset>& type);

    SoundPresetId Id = SoundPresetId::PointMover;
    MechanismSoundMode Mode = MechanismSoundMode::Speed;
    std::string EventName;
    std::string SecondEventName;
    std::string NoteTable;
    std::string SecondNoteTable;
    std::string PulseEventName;
};

/// The scene's table of mechanism sounds.
class MechanismSoundPresets : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MechanismSoundPresets>& type);
    /// Null in a scene without one.
    static engine::Ref<MechanismSoundPresets> get_Instance();
    /// An id that no preset has takes the first. Without any preset, the sound stays as it is.
    static void ApplyPreset(engine::Ref<MechanismSound> sound, SoundPresetId id);

    std::vector<MechanismSoundPreset> Presets;
};

}  // namespace game
