/*
 * Independent motions that each rewrite their object's transform every frame. Bobbing and
 * PeriodicOffset take a start position once and add a fresh offset to it, so no error builds up,
 * but any move made by other code is overwritten. ConstantRotation instead adds to the present
 * rotation, and RandomBillboard works out a whole new one from the camera and its parent.
 */
#include "game/presentation/props/SimpleMotions.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/presentation/animation/ComponentReadings.h"

namespace game {

using namespace engine;

void Bobbing::Describe(TypeBuilder<Bobbing>& type) {
    type.Base<Behaviour>();
    type.Field("Offset", &Bobbing::Offset);
    type.Field("Period", &Bobbing::Period);
    type.Field("RandomPhase", &Bobbing::RandomPhase);
    type.Field("Phase", &Bobbing::Phase);
    type.Field("Centred", &Bobbing::Centred);
    type.State("ElapsedTime", &Bobbing::ElapsedTime);
    type.State("StartPosition", &Bobbing::StartPosition);
}

void Bobbing::Start() {
    StartPosition = GetTransform().LocalPosition();
    // The random draw replaces the Phase that was set.
    if (RandomPhase) Phase = Random::Range(0.0f, 1.0f);
}

void Bobbing::Update() {
    // The wave runs from -0.5 to 0.5. At phase 0 the uncentred form gives 0, the start position,
    // and at half a cycle 1, the whole Offset; the centred form goes from half of Offset to minus
    // half.
    const float wave = 0.5f * Mathf::Cos(2 * Mathf::kPi * (Phase + ElapsedTime / Period));
    GetTransform().SetLocalPosition(StartPosition + Offset * (Centred ? wave : 0.5f - wave));
    ElapsedTime += Time::Delta();
}

void ConstantRotation::Describe(TypeBuilder<ConstantRotation>& type) {
    type.Base<Behaviour>();
    type.Field("Speed", &ConstantRotation::Speed);
}

void ConstantRotation::Update() { GetTransform().Rotate(Vector3{Speed * Time::Delta(), 0, 0}); }

void PeriodicOffset::Describe(TypeBuilder<PeriodicOffset>& type) {
    type.Base<Behaviour>();
    type.State("StartPosition", &PeriodicOffset::StartPosition);
    type.Field("OffsetSource", &PeriodicOffset::OffsetSource);
    type.Field("Scale", &PeriodicOffset::Scale);
}

// A world position, so later movement of a parent does not carry the object along.
void PeriodicOffset::Start() { StartPosition = GetTransform().Position(); }

void PeriodicOffset::Update() {
    const Vector2 offset = ReadFirstPair(*OffsetSource);
    GetTransform().SetPosition(StartPosition + Scale * Vector3{offset.x, offset.y, -offset.x});
}

void RandomBillboard::Describe(TypeBuilder<RandomBillboard>& type) {
    type.Base<Behaviour>();
    type.Field("FaceMode", &RandomBillboard::FaceMode);
    type.Field("Wobble", &RandomBillboard::Wobble);
    type.State("Phase", &RandomBillboard::Phase);
    type.Field("PhaseStep", &RandomBillboard::PhaseStep);
    type.Field("WobbleAngle", &RandomBillboard::WobbleAngle);
}

void RandomBillboard::Start() {
    constexpr float kPhaseSpread = 90;
    // Phase is in radians, so a spread of 90 covers more than fourteen full turns and a start can
    // fall anywhere in the swing.
    Phase = Random::Value() * kPhaseSpread;
}

// Uses the reverse of the camera's view direction, not the direction to its position, so
// billboards under like parents all face the same way. The object must have a parent, whose up is
// the reference.
void RandomBillboard::Update() {
    Vector3 forward = -Camera::Main()->GetTransform().Forward();
    Vector3 up = GetTransform().Parent()->Up();
    if (Wobble) {
        Phase += PhaseStep;
        up = Quaternion::AngleAxis(Mathf::Sin(Phase) * WobbleAngle, forward) * up;
    }

    // Up and forward need not be at right angles, so one must give way. Upright keeps up and bends
    // forward to fit; Exact keeps forward and bends up.
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    if (FaceMode == BillboardFaceMode::Upright) {
        forward = Vector3::Cross(right, up).Normalized();
    } else {
        up = Vector3::Cross(forward, right).Normalized();
    }
    GetTransform().SetRotation(Quaternion::LookRotation(forward, up));
}

}  // namespace game
