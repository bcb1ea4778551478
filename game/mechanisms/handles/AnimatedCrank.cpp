/*
 * A drag turns the crank by the finger's sweep around it, and letting go brings it to the nearest
 * half-turn. EndDrag picks the target angle, Update eases toward it while the crank is settling,
 * and ComeToRest finishes the motion. Only a rest at 180 degrees starts the clip and toggles the
 * sequence.
 */
#include "game/mechanisms/handles/AnimatedCrank.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "game/mechanisms/handles/ScreenSweep.h"
#include "game/presentation/animation/ScriptedSequenceController.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHalfTurn = 180;
constexpr float kRestTolerance = 1;
constexpr float kFullSpeedSeconds = 0.5f;
constexpr float kRunDownSpeed = 0.18f;

}  // namespace

void AnimatedCrank::Describe(TypeBuilder<AnimatedCrank>& type) {
    type.Base<DragHandle>();
    type.Field("SmoothTime", &AnimatedCrank::SmoothTime);
    type.State("TargetAngle", &AnimatedCrank::TargetAngle);
    type.State("AngularVelocity", &AnimatedCrank::AngularVelocity);
    type.State("ScreenPoint", &AnimatedCrank::ScreenPoint);
    type.State("Anim", &AnimatedCrank::Anim);
    type.State("Sequence", &AnimatedCrank::Sequence);
    type.Method("PlayTurnClip", &AnimatedCrank::PlayTurnClip);
}

// Rewinds the clip and runs it at full speed for half a second, then lets the remainder run at
// 0.18 of that speed.
Routine AnimatedCrank::PlayTurnClip() {
    const Ref<AnimationState> state = Anim->GetState(kTurnClip);
    state->Speed = 1;
    state->Time = 0;
    Anim->Play();
    co_yield WaitForSeconds(kFullSpeedSeconds);
    state->Speed = kRunDownSpeed;
}

void AnimatedCrank::Drag(const Vector3& screenPoint, const Vector3& /*screenDelta*/) {
    IsSettling = false;
    // The first move after a grab has no earlier point to sweep from, so it is only recorded.
    if (ScreenPoint != Vector3::Zero()) {
        GetTransform().Rotate(Vector3::Forward(), ScreenSweep(GetTransform().Position(), ScreenPoint, screenPoint));
    }
    ScreenPoint = screenPoint;
}

void AnimatedCrank::EndDrag() {
    DragHandle::EndDrag();
    ScreenPoint = Vector3::Zero();
    // 200 degrees rounds to 1 half-turn and a target of 180; 300 rounds to 2 and a target of 360,
    // which ComeToRest turns into 0.
    TargetAngle = Mathf::Round(GetTransform().EulerAngles().z / kHalfTurn) * kHalfTurn;
}

void AnimatedCrank::Start() {
    Anim = GetComponentInChildren<Animation>();
    AnimationState& state = *Anim->GetState(kTurnClip);
    state.Time = state.Length();
    Anim->Play();
    Sequence = Scene::Find(kSequenceObject)->GetComponent<ScriptedSequenceController>();
}

void AnimatedCrank::Update() {
    if (!IsSettling) return;
    const Vector3 angles = GetTransform().EulerAngles();
    // The difference is taken the short way round, so 359.5 is half a degree from a target of 0.
    if (Mathf::Abs(Mathf::DeltaAngle(angles.z, TargetAngle)) < kRestTolerance) return ComeToRest();

    const float z =
        Mathf::SmoothDampAngle(angles.z, TargetAngle, AngularVelocity, SmoothTime, Mathf::kInfinity, Time::Delta());
    GetTransform().SetEulerAngles(angles.WithZ(z));
}

void AnimatedCrank::ComeToRest() {
    Transform& transform = GetTransform();
    if (TargetAngle == 2 * kHalfTurn) TargetAngle = 0;
    transform.SetEulerAngles(transform.EulerAngles().WithZ(TargetAngle));
    Settle();
    if (TargetAngle != kHalfTurn) return;

    // The half-turn is folded back to zero, so the next one is again recognised by a rest at 180.
    transform.SetEulerAngles(Vector3::Zero());
    StartCoroutine(PlayTurnClip());
    Sequence->ToggleStage();
}

}  // namespace game
