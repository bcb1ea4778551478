/*
 * Reads a rotator's angle each frame for two purposes: one component plays a single sound when the
 * rotator comes to rest upside down, the other feeds a running loop. The loop gets the angle
 * through a curve, and a separate ramp that scripts steer by its target and that advances only in
 * `Update`.
 */
#include "game/presentation/sound/RotatorSounds.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "game/mechanisms/rotation/Rotator.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view AngleParameter = "Angle";
constexpr std::string_view RampParameter = "Ramp";
constexpr float kHalfTurn = 180;
constexpr float kSlowRiseTime = 1;

}  // namespace

void RotatorAlignSound::Describe(TypeBuilder<RotatorAlignSound>& type) {
    type.Base<Behaviour>();
    type.Field("Rotator", &RotatorAlignSound::Rotator);
    type.Field("Armed", &RotatorAlignSound::Armed);
    type.State("Posted", &RotatorAlignSound::Posted);
    type.Field("EventName", &RotatorAlignSound::EventName);
    type.Method("Arm", &RotatorAlignSound::Arm);
}

void RotatorAlignSound::Update() {
    // The match is exact: a rotator at rest at 180 or 540 degrees counts, one at 179.9 does not.
    // `Posted` is not cleared here, so arming it again brings no second sound.
    if (!Armed || Posted || !Rotator->get_IsIdle() || Mathf::DeltaAngle(Rotator->Angle, kHalfTurn) != 0) return;
    Posted = true;
    Audio::Play(EventName);
}

void RotatorSound::Describe(TypeBuilder<RotatorSound>& type) {
    type.Base<Behaviour>();
    type.Field("Rotator", &RotatorSound::Rotator);
    type.Field("EventName", &RotatorSound::EventName);
    type.Field("RiseTime", &RotatorSound::RiseTime);
    type.Field("FallTime", &RotatorSound::FallTime);
    type.Field("AngleCurve", &RotatorSound::AngleCurve);
    type.State("Ramp", &RotatorSound::Ramp);
    type.Method("StartRamp", &RotatorSound::StartRamp);
    type.Method("StartSlowRamp", &RotatorSound::StartSlowRamp);
    type.Method("EndRamp", &RotatorSound::EndRamp);
    type.Method("Stop", &RotatorSound::Stop);
}

// The ramp starts afresh and takes its smoothing times here, so later changes to `RiseTime` or
// `FallTime` do not reach it.
void RotatorSound::Start() {
    Ramp = {};
    Ramp.RiseTime = RiseTime;
    Ramp.FallTime = FallTime;
    Audio::Play(EventName, GetGameObject());
}

// Goes back to 0 first, so each ramp swells from the bottom even if the last one had not died
// away.
void RotatorSound::StartRamp() {
    Ramp.Reset(0);
    Ramp.Target = 1;
}

// The slower rise also holds for later calls of `StartRamp`, as only `Start` puts `RiseTime` back.
void RotatorSound::StartSlowRamp() {
    StartRamp();
    Ramp.RiseTime = kSlowRiseTime;
}

void RotatorSound::Stop() { Audio::Stop(EventName, GetGameObject()); }

void RotatorSound::Update() {
    // Without a rotator or a curve neither parameter is sent, and the ramp stands still too.
    if (!Audio::IsAvailable() || !Rotator || !AngleCurve) return;
    // The share of a half turn away from upright, the same to either side: 90 and 270 degrees both
    // give 0.5, and 180 gives 1.
    const float turned = Mathf::Abs(Mathf::DeltaAngle(Rotator->Angle, 0)) / kHalfTurn;
    Audio::SetParameter(EventName, AngleParameter, AngleCurve->Curve.Evaluate(turned), GetGameObject());
    Ramp.Update();
    Audio::SetParameter(EventName, RampParameter, Ramp.Value, GetGameObject());
}

}  // namespace game
