/*
 * Turns the movements that a mechanism reports into audio, in a way that depends on `Mode`: a
 * loop, single notes as steps or grid points are reached, or a pair of running events that follow
 * the speed. The reporting methods pack their arguments into a report, and `UpdateSound` passes it
 * to the handler of the mode, or silences the sound if it may not be heard. The handlers compare a
 * report with the value or position stored before, so reports must come in order. When a frame
 * brings no report, `CheckStopped` supplies one, which ends the speed sounds.
 */
#include "game/mechanisms/sound/MechanismSound.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/mechanisms/Grid.h"
#include "game/mechanisms/sound/MechanismSoundPresets.h"
#include "game/presentation/sound/NoteTableRegistry.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kDefaultNoteTable = "Rising";
constexpr std::string_view kValueParameter = "Value";
constexpr std::string_view kSpeedParameter = "Speed";
constexpr std::string_view kAngleParameter = "Angle";
constexpr std::string_view kPulseParameter = "Progress";

constexpr float kTopSpeed = 19.8f;          // units a second
constexpr float kTopTurningSpeed = 712.8f;  // degrees a second
constexpr float kSpeedSnap = 0.05f;
constexpr float kTurningSpeedSnap = 5;
constexpr float kSlowFallTime = 0.5f;
constexpr float kLargestStep = 90;
// In degrees. After a tick the part must move this far from the step before another tick can
// sound, so a hand trembling on a step does not ring it again and again.
constexpr float kRearmAngle = 15;
constexpr float kSettlingRearmAngle = 2;
constexpr float kRearmDistance = 0.15f;
constexpr float kSameSide = 0.99999f;  // the cosine of two equal directions, less what rounding can take from it
constexpr float kShortestPulseInterval = 0.2f;

// The first remainder may be negative, as for -90; adding 360 makes that 270. The second brings
// sums of 360 or more back, so 10 stays 10.
float ReduceAngle(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360, 360.0f); }

/// The side of `from` on which `to` lies; 0 when they coincide or are opposite.
int SideOf(float from, float to) {
    const float delta = Mathf::DeltaAngle(from, to);
    if (delta == 0 || Mathf::Abs(delta) >= 180) return 0;
    return delta > 0 ? 1 : -1;
}

/// A table repeats beyond its ends, so a mechanism may have more steps than its tune has notes.
int WrapIndex(std::string_view table, long long index) {
    // The minimum of 1 keeps the remainder below from dividing by 0.
    const int length = Mathf::Max(NoteTableRegistry::GetTableLength(table), 1);
    // A remainder takes the sign of the index, so with 8 notes -1 stays -1 at first; adding the
    // length makes it 7.
    return static_cast<int>((index % length + length) % length);
}

std::string_view TableOr(std::string_view table, std::string_view fallback) { return table.empty() ? fallback : table; }

}  // namespace

void MechanismSound::Describe(TypeBuilder<MechanismSound>& type) {
    type.Base<Behaviour>();
    type.Field("Configured", &MechanismSound::Configured);
    type.Field("Mode", &MechanismSound::Mode);
    type.Field("EventName", &MechanismSound::EventName);
    type.Field("SecondEventName", &MechanismSound::SecondEventName);
    type.Field("PulseEventName", &MechanismSound::PulseEventName);
    type.Field("NoteTable", &MechanismSound::NoteTable);
    type.Field("SecondNoteTable", &MechanismSound::SecondNoteTable);
    type.Field("NoteOffset", &MechanismSound::NoteOffset);
    type.Field("NoNotes", &MechanismSound::NoNotes);
    type.Field("UseAltSuffix", &MechanismSound::UseAltSuffix);
    type.Field("ScaleInterval", &MechanismSound::ScaleInterval);
    type.Field("Muted", &MechanismSound::Muted);
    type.State("SpeedSmoother", &MechanismSound::SpeedSmoother);
    type.State("LastValue", &MechanismSound::LastValue);
    type.State("Playing", &MechanismSound::Playing);
    type.State("LastPosition", &MechanismSound::LastPosition);
    type.State("LastUpdateTime", &MechanismSound::LastUpdateTime);
    type.State("StepSize", &MechanismSound::StepSize);
    type.State("LastTickAngle", &MechanismSound::LastTickAngle);
    type.State("LastTickValue", &MechanismSound::LastTickValue);
    type.State("Ticked", &MechanismSound::Ticked);
    type.State("LastGridPoint", &MechanismSound::LastGridPoint);
    type.State("TrackRange", &MechanismSound::TrackRange);
    type.State("TrackDirection", &MechanismSound::TrackDirection);
    type.State("LastPulseTime", &MechanismSound::LastPulseTime);
    type.State("PulseInterval", &MechanismSound::PulseInterval);
    type.Method("OnMoved", &MechanismSound::OnMoved);
    type.Method("CheckStopped", &MechanismSound::CheckStopped);
    type.Method("Stop", &MechanismSound::Stop);
    type.Method("Mute", &MechanismSound::Mute);
    type.Method("Unmute", &MechanismSound::Unmute);
    type.Method("ClearConfigured", &MechanismSound::ClearConfigured);
}

void MechanismSound::Start() {
    if (Mode == MechanismSoundMode::Speed || Mode == MechanismSoundMode::SpeedFastRise) {
        SpeedSmoother.SnapThreshold = kSpeedSnap;
    }
    if (Mode == MechanismSoundMode::SpeedFastRise) {
        SpeedSmoother.RiseTime = 0;
        SpeedSmoother.FallTime = kSlowFallTime;
    }
    // This mode measures degrees a second rather than units, so its threshold is far larger.
    if (Mode == MechanismSoundMode::SpeedAndAngle) SpeedSmoother.SnapThreshold = kTurningSpeedSnap;

    Playing = false;
    LastPosition = GetTransform().Position();
    LastGridPoint = Grid::Round(GetTransform().LocalPosition());
    if (NoteTable.empty()) NoteTable = kDefaultNoteTable;
}

void MechanismSound::ApplyPresetUnlessConfigured(SoundPresetId preset) {
    if (!Configured) MechanismSoundPresets::ApplyPreset(this, preset);
}

void MechanismSound::OnValueChanged(bool settling, float value, float step) {
    // A rotator that snaps by 180 still ticks at 90 degrees.
    StepSize = Mathf::Min(step, kLargestStep);
    UpdateSound({.value = value, .settling = settling});
}

void MechanismSound::OnGrab(float value, float step) {
    StepSize = step;
    UpdateSound({.value = value, .grab = true});
}

void MechanismSound::OnMoved() {
    const Vector3 position = GetTransform().Position();
    // Adds up the distance travelled, so the value grows whichever way the part goes, and the
    // speed modes see that distance as the change.
    UpdateSound({.value = LastValue + Vector3::Distance(LastPosition, position)});
    // Stored even if the report was silenced, so that movement during a silence does not count
    // later as one jump.
    LastPosition = position;
}

void MechanismSound::OnTrackMoved(int direction, int range, bool grab, float value) {
    TrackDirection = direction;
    TrackRange = range;
    UpdateSound({.value = value, .grab = grab});
}

void MechanismSound::CheckStopped() {
    // An equal time means that a report has already come in this frame. Call this after the
    // frame's movements; a moving part would otherwise be taken for a resting one, and its speed
    // sound would break off.
    if (LastUpdateTime != Time::Now()) UpdateSound({.value = LastValue, .moved = false});
}

void MechanismSound::Stop() {
    // The speed modes end through a report without movement instead.
    if (Mode != MechanismSoundMode::Loop) return;
    Playing = false;
    Audio::Stop(EventName, GetGameObject());
}

void MechanismSound::Silence() {
    // Makes repeated calls harmless: the events are stopped once. The tick modes do not set
    // `Playing`, so notes they have started are left to ring out.
    if (!std::exchange(Playing, false)) return;
    Audio::Stop(EventName, GetGameObject());
    // Only the speed modes start the second event along with the first.
    if (Mode != MechanismSoundMode::Loop) Audio::Stop(SecondEventName, GetGameObject());
}

void MechanismSound::PostPulse(float value, float interval) {
    // A pulse that comes too early is dropped, not queued.
    if (!IsAudible() || Time::Now() <= LastPulseTime + PulseInterval) return;
    Audio::Play(PulseEventName, GetGameObject());
    Audio::SetParameter(PulseEventName, kPulseParameter, value, GetGameObject());
    LastPulseTime = Time::Now();
    // With `ScaleInterval`, an interval of 0.3 holds back the next pulse for 0.5 s; without it, or
    // with a negative interval, the wait is 0.2 s.
    PulseInterval = Mathf::Max(ScaleInterval ? interval : 0, 0.0f) + kShortestPulseInterval;
}

bool MechanismSound::IsAudible() const {
    return !Muted && IsEnabled() && GetGameObject().IsActiveInHierarchy() && !SequenceAction::get_Skip();
}

void MechanismSound::UpdateSound(const Report& report) {
    // Set before the check, so that for `CheckStopped` a silenced report counts as well.
    LastUpdateTime = Time::Now();
    if (!IsAudible()) return Silence();
    switch (Mode) {
        case MechanismSoundMode::Loop: UpdateLoop(report); break;
        case MechanismSoundMode::StepTicks: UpdateStepTicks(report); break;
        case MechanismSoundMode::GridTicks: UpdateGridTicks(report); break;
        case MechanismSoundMode::Speed:
        case MechanismSoundMode::SpeedAndAngle:
        case MechanismSoundMode::SpeedFastRise: UpdateSpeed(report); break;
    }
}

void MechanismSound::UpdateLoop(const Report& report) {
    const bool changed = std::exchange(LastValue, report.value) != report.value;
    // A resting value leaves the loop running; it takes `Stop` or a silenced report to end it.
    if (!changed && !report.moved) return;
    if (!Playing) Audio::Play(EventName, GetGameObject());
    Playing = true;
    Audio::SetParameter(EventName, kValueParameter, report.value, GetGameObject());
}

void MechanismSound::UpdateStepTicks(const Report& report) {
    LastValue = report.value;
    const float angle = ReduceAngle(report.value);
    // Exchanged before the early return, so that the comparison below is with the report just
    // before this one, even after a locked stretch.
    const float previous = std::exchange(LastTickAngle, angle);
    if (Ticked && !report.grab) {
        const float rearmAngle = report.settling ? kSettlingRearmAngle : kRearmAngle;
        // This report merely lifts the lock; the next tick has to wait for a later one.
        if (Mathf::Abs(Mathf::DeltaAngle(angle, LastTickValue)) > rearmAngle) Ticked = false;
        return;
    }

    const float stepSize = StepSize > 0 ? StepSize : kLargestStep;  // a rotator that does not snap has no step
    int step = Mathf::RoundToInt(angle / stepSize);
    // A full turn is step 0 again: with steps of 90, an angle of 350 rounds to step 4, which
    // becomes 0.
    if (static_cast<float>(step) >= 360 / stepSize) step = 0;
    const float stepAngle = static_cast<float>(step) * stepSize;
    // Sounds when the step was reached or passed since the previous report. From 80 to 95 the step
    // at 90 changes from ahead to behind and ticks; from 80 to 85 it stays ahead and is silent. A
    // grab sounds the nearest step at once.
    if (report.grab || SideOf(previous, stepAngle) != SideOf(angle, stepAngle)) {
        Ticked = true;
        LastTickValue = stepAngle;
        PostNotes(step);
    }
}

void MechanismSound::UpdateGridTicks(const Report& report) {
    const Vector3 position = GetTransform().LocalPosition();
    const Vector3 previous = std::exchange(LastPosition, position);
    if (Ticked && !report.grab) {
        if (Vector3::Distance(position, LastGridPoint) > kRearmDistance) Ticked = false;
        return;
    }

    const Vector3 point = Grid::Round(position);
    // Compares the directions in which the two positions lie from the grid point. On a straight
    // approach they agree and the product is about 1; once the part has passed the point they are
    // opposite and it is about -1.
    const bool reached = Vector3::Dot((position - point).Normalized(), (previous - point).Normalized()) < kSameSide;
    if (report.grab || reached) {
        Ticked = true;
        LastGridPoint = point;
        // The range turns the value into a note number: with a range of 4, a value of 0.5 gives 2.
        PostNotes(Mathf::RoundToInt(static_cast<float>(TrackRange) * report.value));
    }
}

void MechanismSound::UpdateSpeed(const Report& report) {
    const float change = report.value - std::exchange(LastValue, report.value);
    // Without elapsed time there is nothing to divide by, and the speed counts as 0.
    float speed = Time::Delta() > 0 ? change / Time::Delta() : 0;
    const bool active = report.moved || change != 0;
    if (active && !Playing) {
        Audio::Play(EventName, GetGameObject());
        Audio::Play(SecondEventName, GetGameObject());
        Playing = true;
        SpeedSmoother.Reset(0);
        // `LastValue` may date from before a silence, so the first change can be far too large to
        // stand for one frame's speed.
        speed = 0;
    }
    SpeedSmoother.Target = speed;
    SpeedSmoother.Update();

    // A report with neither movement nor change ends both events, and does nothing if they are not
    // running.
    if (!active) {
        if (!Playing) return;
        Playing = false;
        Audio::Stop(EventName, GetGameObject());
        Audio::Stop(SecondEventName, GetGameObject());
        return;
    }
    const bool turns = Mode == MechanismSoundMode::SpeedAndAngle;
    // The smoother works on the signed speed, and the sign is dropped only here. In a frame of
    // 0.02 s, a turn of 12 degrees makes 600 a second and fits; 15 degrees make 750 and are capped
    // at 712.8.
    const float heard = Mathf::Min(Mathf::Abs(SpeedSmoother.Value), turns ? kTopTurningSpeed : kTopSpeed);
    Audio::SetParameter(EventName, kSpeedParameter, heard, GetGameObject());
    Audio::SetParameter(SecondEventName, kSpeedParameter, heard, GetGameObject());
    if (turns) Audio::SetParameter(EventName, kAngleParameter, ReduceAngle(report.value), GetGameObject());
}

void MechanismSound::PostNotes(int step) {
    if (!Audio::IsAvailable()) return;
    // The events then play under their own names, whatever the step.
    if (NoNotes) {
        Audio::Play(EventName, GetGameObject());
        Audio::Play(SecondEventName, GetGameObject());
        return;
    }
    // The default is needed here as well, for a report that comes before `Start` has filled in
    // `NoteTable`.
    const std::string_view table = TableOr(NoteTable, kDefaultNoteTable);
    // Along a track, the second tune starts over whenever the first does.
    if (Mode == MechanismSoundMode::GridTicks) step = WrapIndex(table, step);
    // With tunes of 8 and 12 notes, step 9 along a track is entry 1 in both when there is no
    // offset; in the step mode the second tune plays its entry 9.
    PostNote(EventName, table, step);
    PostNote(SecondEventName, TableOr(SecondNoteTable, table), step);
}

void MechanismSound::PostNote(std::string_view event, std::string_view table, int step) {
    // Leaves out the second voice of a mechanism that names one event.
    if (event.empty()) return;
    const long long offset = NoteOffset;  // wide, so that no offset overflows
    // The offset moves both the entry that is read and the note found there: with an offset of 2,
    // step 1 reads entry 3 and adds 2 to it. Wrapping comes after the shift, so a negative sum
    // still lands inside the table.
    const long long note = NoteTableRegistry::GetTableValue(table, WrapIndex(table, offset + step)) + offset;
    Audio::Play(NoteTableRegistry::NoteEvent(event, static_cast<int>(note)), GetGameObject());
}

}  // namespace game
