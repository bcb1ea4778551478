/*
 * Starts and stops particle systems on three kinds of cue: a call to a registered method, an
 * object crossing a height, or a powered source. The powered behaviours poll in `Update` and pass
 * the wanted state through `KeepPlaying`, which acts on a difference alone. `OrientationParticles`
 * also asks that the roll of its reference lies inside an angular window.
 */
#include "game/presentation/effects/ParticleSwitches.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "game/presentation/sound/PoweredLoopSound.h"

namespace game {

using namespace engine;

namespace {

void KeepPlaying(ParticleSystem& system, bool on) {
    // Callers run this each frame, so a system already in the wanted state gets no further call.
    if (system.IsPlaying() != on) on ? system.Play() : system.Stop();
}

/// Degrees about the world's z axis, from 0 to 360.
float RollOf(const Transform& transform) {
    // A roll of r degrees turns the up vector to (-sin r, cos r). The arcsine covers just -90 to
    // 90, so a downward up is reflected about 90: at 120, x is -0.87 and tilt 60, which gives 180
    // - 60 = 120. At 300, tilt is -60 and becomes 300.
    const Vector3 up = transform.Up();
    // Rounding can push a unit vector's component slightly past 1, where the arcsine is not a
    // number.
    const float tilt = Mathf::Asin(Mathf::Clamp(-up.x, -1.0f, 1.0f)) * Mathf::kRad2Deg;
    const float roll = up.y < 0 ? 180 - tilt : tilt;
    return roll < 0 ? roll + 360 : roll;
}

}  // namespace

void ParticleTrigger::Describe(TypeBuilder<ParticleTrigger>& type) {
    type.Base<Behaviour>();
    type.Field("First", &ParticleTrigger::First);
    type.Field("Second", &ParticleTrigger::Second);
    type.Method("PlayFirst", &ParticleTrigger::PlayFirst);
    type.Method("PlaySecond", &ParticleTrigger::PlaySecond);
}

void ParticleTrigger::PlayFirst() {
    if (First) First->Play();
}

void ParticleTrigger::PlaySecond() {
    if (Second) Second->Play();
}

void HeightParticleTrigger::Describe(TypeBuilder<HeightParticleTrigger>& type) {
    type.Base<Behaviour>();
    type.Field("Threshold", &HeightParticleTrigger::Threshold);
    type.Field("System", &HeightParticleTrigger::System);
    type.State("Above", &HeightParticleTrigger::Above);
    type.State("WasAbove", &HeightParticleTrigger::WasAbove);
}

// Records the starting side, so that an object placed above the threshold does not set off the
// particles in its first update.
void HeightParticleTrigger::Start() { WasAbove = GetTransform().Position().y > Threshold; }

void HeightParticleTrigger::Update() {
    Above = GetTransform().Position().y > Threshold;
    if (Above == WasAbove) return;
    System->Play();
    WasAbove = Above;
}

void ParticleToggle::Describe(TypeBuilder<ParticleToggle>& type) {
    type.Base<Behaviour>();
    type.Field("System", &ParticleToggle::System);
    type.Method("Play", &ParticleToggle::Play);
    type.Method("Stop", &ParticleToggle::Stop);
}

void ParticleToggle::Play() { System->Play(); }
void ParticleToggle::Stop() { System->Stop(); }

void ParticlePlayer::Describe(TypeBuilder<ParticlePlayer>& type) {
    type.Base<Behaviour>();
    type.Method("Play", &ParticlePlayer::Play);
}

// Needs a particle system on the same object; the result is used without a check.
void ParticlePlayer::Play() { GetComponent<ParticleSystem>()->Play(); }

void PoweredParticles::Describe(TypeBuilder<PoweredParticles>& type) {
    type.Base<Behaviour>();
    type.Field("System", &PoweredParticles::System);
    type.Field("Source", &PoweredParticles::Source);
}

void PoweredParticles::Update() {
    // Without a source the system is left as it is. With one, `System` must be set too.
    if (Source) KeepPlaying(*System, Source->IsPowered());
}

void OrientationParticles::Describe(TypeBuilder<OrientationParticles>& type) {
    type.Base<Behaviour>();
    type.Field("System", &OrientationParticles::System);
    type.Field("Source", &OrientationParticles::Source);
    type.Field("StartAngle", &OrientationParticles::StartAngle);
    type.Field("Step", &OrientationParticles::Step);
    type.Field("Window", &OrientationParticles::Window);
    type.Field("Reference", &OrientationParticles::Reference);
    type.State("Active", &OrientationParticles::Active);
    type.Method("Play", &OrientationParticles::Play);
    type.Method("Stop", &OrientationParticles::Stop);
}

// While a source is set, these two last until the next `Update`, which enforces its own wanted
// state.
void OrientationParticles::Play() { System->Play(); }
void OrientationParticles::Stop() { System->Stop(); }

void OrientationParticles::Update() {
    if (!Source) return;
    constexpr float kDegreesPerStep = 22.5f;
    const float roll = RollOf(*Reference);
    // With `StartAngle` 90, `Step` 2 and `Window` 30, the window runs from 45 to 75. At roll 60
    // the differences are -15 and 15, so it is on; both ends are excluded. Wrapped differences let
    // a window span 0 degrees, but also limit `Window` to half a turn.
    const float opens = StartAngle - kDegreesPerStep * static_cast<float>(Step);
    const bool on =
        Source->IsPowered() && Mathf::DeltaAngle(roll, opens) < 0 && Mathf::DeltaAngle(roll, opens + Window) > 0;
    KeepPlaying(*System, on);
    Active = on;
}

}  // namespace game
