/*
 * Moves an object by a damped spring whose target is random while a shake lasts and the parent's
 * origin otherwise. Shake, HoldShake and ReleaseShake only set Timer or Hold, and the next Step,
 * run from Update, acts on them. PlayClip clears Active so that Update stops writing the local
 * position while the clip has the object. Resume lets the spring go on from the Timer, Target and
 * Velocity it had.
 */
#include "game/presentation/props/IdleJitter.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "game/flow/sequences/ClipPlayback.h"
#include "game/flow/sequences/SequenceAction.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRestDamping = 0.9f;

}  // namespace

void IdleJitter::Describe(TypeBuilder<IdleJitter>& type) {
    type.Base<Behaviour>();
    type.State("Timer", &IdleJitter::Timer);
    type.Field("Amplitude", &IdleJitter::Amplitude);
    type.Field("Duration", &IdleJitter::Duration);
    type.Field("Smoothing", &IdleJitter::Smoothing);
    type.Field("Damping", &IdleJitter::Damping);
    type.Field("Divisor", &IdleJitter::Divisor);
    type.State("Velocity", &IdleJitter::Velocity);
    type.Field("Active", &IdleJitter::Active);
    type.Field("Hold", &IdleJitter::Hold);
    type.Field("Clip", &IdleJitter::Clip);
    type.State("Target", &IdleJitter::Target);
    type.Method("Shake", &IdleJitter::Shake);
    type.Method("HoldShake", &IdleJitter::HoldShake);
    type.Method("ReleaseShake", &IdleJitter::ReleaseShake);
    type.Method("PlayClip", &IdleJitter::PlayClip);
    type.Method("Resume", &IdleJitter::Resume);
}

// Timer counts up from zero again, so a call during a shake restarts it at full strength. Skipping
// a sequence suppresses new shakes but not ReleaseShake.
void IdleJitter::Shake() {
    if (!SequenceAction::get_Skip()) Timer = 0;
}

void IdleJitter::HoldShake() {
    if (!SequenceAction::get_Skip()) Hold = true;
}

void IdleJitter::PlayClip() {
    if (SequenceAction::get_Skip()) return;
    Active = false;
    PlayAsDefault(*GetComponent<Animation>(), Clip);
}

void IdleJitter::Update() {
    if (Active) Step(Time::Delta());
}

void IdleJitter::Step(float deltaTime) {
    // Holding pins Timer at zero, so after the release the shake still takes a whole Duration to
    // fade.
    Timer = Hold ? 0 : Timer + deltaTime;
    const bool isShaking = Timer < Duration;
    if (isShaking) {
        // The random part lies within half of Amplitude to either side, scaled by the time left:
        // with Amplitude 1 and Duration 0.5, at Timer 0.25 the offset is within 0.25.
        const Vector3 offset = Vector3{Random::Value() - 0.5f, 0, 0} * Amplitude * ((Duration - Timer) / Duration);
        Target = Vector3::LerpUnclamped(Target, offset, Smoothing);
    } else {
        Target = Vector3::Zero();
    }

    const Vector3 position = GetTransform().LocalPosition();
    // Velocity is a distance per frame, not per second. At rest with Divisor 2, a position of 1
    // and no velocity give -0.5 * 0.9 = -0.45, so the object goes to 0.55.
    Velocity = (Velocity + (Target - position) / Divisor) * (isShaking ? Damping : kRestDamping);
    GetTransform().SetLocalPosition(position + Velocity);
}

}  // namespace game
