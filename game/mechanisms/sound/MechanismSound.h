#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/flow/support/DampedValue.h"

namespace game {

enum class MechanismSoundMode {
    Speed = 0,          ///< plays while the part moves, with its speed as a parameter
    SpeedAndAngle = 1,  ///< the same for a turning part, with its angle as well
    GridTicks = 2,      ///< a note at each whole unit of the local position
    StepTicks = 3,      ///< a note at each multiple of `StepSize` degrees
    SpeedFastRise = 4,  ///< as `Speed`, but follows a rise at once and a fall slowly
    Loop = 5,           ///< plays from the first change until `Stop`, with the value as a parameter
};

/// The presets that the game's own mechanisms ask for.
enum class SoundPresetId { PointMover = 0, ScriptedRotator = 1, Track = 2, Rotator = 3 };

/// The voice of a moving part. Whatever moves the part reports here, and the mode decides what is heard.
class MechanismSound : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MechanismSound>& type);

    bool Configured = false;  ///< when false, the part's driver applies its preset
    MechanismSoundMode Mode = MechanismSoundMode::Speed;
    std::string EventName;
    std::string SecondEventName;
    std::string PulseEventName;
    std::string NoteTable;
    std::string SecondNoteTable;
    int NoteOffset = 0;  ///< added to the index into the table, and again to the note found there
    bool NoNotes = false;
    bool UseAltSuffix = false;
    bool ScaleInterval = false;
    bool Muted = false;

    DampedValue SpeedSmoother;
    float LastValue = 0;
    bool Playing = false;
    engine::Vector3 LastPosition;
    float LastUpdateTime = 0;
    float StepSize = 90;
    float LastTickAngle = 0;
    float LastTickValue = 0;
    bool Ticked = true;  ///< no tick until the part has moved away from the last
    engine::Vector3 LastGridPoint;
    int TrackRange = 0;
    int TrackDirection = 0;
    float LastPulseTime = 0;
    float PulseInterval = 0.2f;

    /// What a driver does before it sets the part going.
    void ApplyPresetUnlessConfigured(SoundPresetId preset);

    void OnValueChanged(bool settling, float value, float step);
    void OnGrab(float value, float step);
    /// Every frame in which the object has moved.
    void OnMoved();
    /// `value` is the position along the track, from 0 to 1.
    void OnTrackMoved(int direction, int range, bool grab, float value);
    /// Notices that nothing has reported in this frame.
    void CheckStopped();
    /// Ends the sound of the `Loop` mode.
    void Stop();
    void PostPulse(float value, float interval);

    void Mute() { Muted = true; }
    void Unmute() { Muted = false; }
    MechanismSoundMode get_Mode() const { return Mode; }
    void set_Mode(MechanismSoundMode mode) { Mode = mode; }
    void ClearConfigured() { Configured = false; }

    void Start() override;
    void LateUpdate() override { CheckStopped(); }

private:
    struct Report {
        float value = 0;
        bool moved = true;
        bool grab = false;
        bool settling = false;
    };

    bool IsAudible() const;
    /// Ends what plays once the part is no longer to be heard, so that no loop outlives a mute.
    void Silence();
    void UpdateSound(const Report& report);
    void UpdateLoop(const Report& report);
    void UpdateStepTicks(const Report& report);
    void UpdateGridTicks(const Report& report);
    void UpdateSpeed(const Report& report);
    void PostNotes(int step);
    void PostNote(std::string_view event, std::string_view table, int step);
};

}  // namespace game
