/*
 * Drives a walker by a state machine: steps straight ahead, then transfers down a stair, then
 * idling, with a turn of the body and a one-shot clip as separate states. State is what is wanted
 * and AppliedState what was last entered; Enter compares them, so that a clip is started once per
 * state and the root first catches up with a finished transfer. Update plays the clips and moves
 * the root, while LateUpdate adjusts the body and runs the slide. Walk and slide share From and
 * To.
 */
#include "game/navigation/creatures/ScriptedWalker.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/mechanisms/movers/Easing.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/navigation/walkers/WalkerClips.h"

namespace game {

using namespace engine;

namespace {

/// The body turns no further once the cosine of its angle from straight ahead is down to this.
constexpr float kMinBodyAlignment = 0.25f;

constexpr float kIdleSpeedSpread = 0.25f;
constexpr float kStepsPerWalkClip = 2;

/// Counts one off; true when it was the last.
bool TakeLast(int& left) {
    // Counts of 1, 0 and below are all the last one, so 2 gives false and then true. Stopping at
    // the minimum keeps the decrement from overflowing.
    const bool wasLast = left <= 1;
    if (left > std::numeric_limits<int>::min()) --left;
    return wasLast;
}

}  // namespace

void ScriptedWalker::Describe(TypeBuilder<ScriptedWalker>& type) {
    type.Base<Behaviour>();
    type.Field("Animation", &ScriptedWalker::Animation);
    type.Field("Speed", &ScriptedWalker::Speed);
    type.Field("StepsLeft", &ScriptedWalker::StepsLeft);
    type.Field("TransfersLeft", &ScriptedWalker::TransfersLeft);
    type.State("AppliedState", &ScriptedWalker::AppliedState);
    type.State("State", &ScriptedWalker::State);
    type.State("StepProgress", &ScriptedWalker::StepProgress);
    type.State("From", &ScriptedWalker::From);
    type.State("To", &ScriptedWalker::To);
    type.Field("Body", &ScriptedWalker::Body);
    type.State("LastBodyRotation", &ScriptedWalker::LastBodyRotation);
    type.Field("TurnTarget", &ScriptedWalker::TurnTarget);
    type.Field("Anchor", &ScriptedWalker::Anchor);
    type.Field("MaxTurnAngle", &ScriptedWalker::MaxTurnAngle);
    type.Field("TurnSmoothing", &ScriptedWalker::TurnSmoothing);
    type.Field("Sequence", &ScriptedWalker::Sequence);
    type.State("Sliding", &ScriptedWalker::Sliding);
    type.State("SlideStart", &ScriptedWalker::SlideStart);
    type.Field("SlideDuration", &ScriptedWalker::SlideDuration);
    type.Method("Walk", &ScriptedWalker::Walk);
    type.Method("TurnToTarget", &ScriptedWalker::TurnToTarget);
    type.Method("RunSequence", &ScriptedWalker::RunSequence);
    type.Method("StartSlide", &ScriptedWalker::StartSlide);
}

void ScriptedWalker::Start() {
    From = GetTransform().Position();
    To = From + GetTransform().Forward();
    Animation->GetState(kWalkClip)->WrapMode = WrapMode::Loop;
    // The end of a transfer or stand clip is noticed by its no longer playing, which a looping
    // clip would never show. The walk is ended by its count of steps instead.
    for (std::string_view clip :
         {WalkerClips::kStand, WalkerClips::kTransferUp, WalkerClips::kTransferDown, NpcWalker::kOneShotClip}) {
        Animation->GetState(clip)->WrapMode = WrapMode::Once;
    }
    // Differs from Idle on purpose, so that the first Update enters Idle and starts its clip.
    AppliedState = ScriptedWalkerState::None;
    State = ScriptedWalkerState::Idle;
    SceneAnchor::FindIfUnset(Anchor, SceneAnchor::kMoveEasing);
}

void ScriptedWalker::RunSequence() {
    State = ScriptedWalkerState::None;
    Sequence.StartOn(*this);
}

void ScriptedWalker::Update() {
    using enum ScriptedWalkerState;
    switch (State) {
        case None:
        case Turn: break;
        case Idle: UpdateIdle(); break;
        case Walk: UpdateWalk(); break;
        case TransferA:
            if (PlayTransfer(WalkerClips::kTransferUp)) State = TransferB;
            break;
        case TransferB:
            // TransfersLeft counts the downward transfers. With 2, a walk ends in TransferB,
            // TransferA, TransferB and then Idle.
            if (PlayTransfer(WalkerClips::kTransferDown)) State = TakeLast(TransfersLeft) ? Idle : TransferA;
            break;
        case OneShot: UpdateOneShot(); break;
    }
}

// The body turns late, or a clip that is still playing would overwrite it.
void ScriptedWalker::LateUpdate() {
    if (State == ScriptedWalkerState::Turn) UpdateTurn();
    // Recorded in every state, so that a turn begins from the rotation last shown.
    LastBodyRotation = Body->Rotation();
    if (Sliding) UpdateSlide();
}

bool ScriptedWalker::Enter() {
    // None and Turn do not come through here. Going from Idle to Turn and back therefore does not
    // count as entering Idle again.
    if (AppliedState == State) return false;
    // Has to run while AppliedState still names the transfer. Entering OneShot leaves the root
    // where it is.
    if (State != ScriptedWalkerState::OneShot) CompleteTransfer();
    AppliedState = State;
    return true;
}

/// A transfer clip moves only the body. This brings the root after it, onto the new face.
void ScriptedWalker::CompleteTransfer() {
    if (AppliedState != ScriptedWalkerState::TransferA && AppliedState != ScriptedWalkerState::TransferB) return;
    const float rise = AppliedState == ScriptedWalkerState::TransferA ? 1 : -1;
    Transform& root = GetTransform();
    // The move comes before the rotation, which changes both forward and up. From the origin,
    // facing +z, TransferB leads to (0, -0.5, 0.5) with forward pointing down.
    root.SetPosition(root.Position() + (root.Forward() + root.Up() * rise) * 0.5f);
    root.Rotate(root.Right(), -90 * rise, Space::World);
}

void ScriptedWalker::UpdateIdle() {
    if (Enter()) {
        Animation->GetState(WalkerClips::kStand)->Speed = Random::Range(1 - kIdleSpeedSpread, 1 + kIdleSpeedSpread);
        Animation->Play(WalkerClips::kStand);
    }
    Animation->Sample();
    // The stand clip plays once, so it is started anew here, at the speed drawn on entering.
    if (!Animation->IsPlaying()) Animation->Play(WalkerClips::kStand);
}

void ScriptedWalker::UpdateTurn() {
    if (!TurnTarget) return;
    const Vector3 forward = GetTransform().Forward();
    const Vector3 toTarget = (TurnTarget->Position() - GetTransform().Position()).Normalized();
    // MaxTurnAngle becomes a bound on the dot product: 90 gives 0.5, which is 60 degrees off
    // straight ahead, and 180 gives 0, which is 90 degrees off.
    const bool canTurn = Vector3::Dot(forward, toTarget) > 1 - MaxTurnAngle / 180 &&
                         Vector3::Dot(Body->Forward(), forward) > kMinBodyAlignment;
    const Quaternion wanted = canTurn ? Quaternion::LookRotation(toTarget, Body->Up()) : Body->Rotation();
    // Blends from the rotation of the last frame, since the clip may have reset the body since.
    // When no turn is possible, the body eases back to the pose of the clip.
    Body->SetRotation(Quaternion::Lerp(LastBodyRotation, wanted, TurnSmoothing));
}

void ScriptedWalker::UpdateWalk() {
    if (Enter()) Animation->Play(kWalkClip);
    // Speed is in steps a second, so a speed of 2 plays the clip at its normal rate.
    Animation->GetState(kWalkClip)->Speed = Speed / kStepsPerWalkClip;
    Animation->Sample();

    if (StepProgress < 1) GetTransform().SetPosition(Vector3::LerpUnclamped(From, To, StepProgress));
    StepProgress += Time::Delta() * Speed;
    if (StepProgress <= 1) return;

    if (TakeLast(StepsLeft)) {
        // Progress has gone past 1 here, so the last step is set to end exactly on its goal, from
        // which the transfer then starts.
        GetTransform().SetPosition(To);
        State = ScriptedWalkerState::TransferB;
    } else {
        // The overshoot goes into the next step and keeps the pace even: 1.05 becomes 0.05.
        StepProgress -= 1;
        From = To;
        To += GetTransform().Forward();
    }
}

bool ScriptedWalker::PlayTransfer(std::string_view clip) {
    if (Enter()) Animation->Play(clip);
    Animation->Sample();
    return !Animation->IsPlaying();
}

void ScriptedWalker::UpdateOneShot() {
    if (Enter()) Animation->Play(NpcWalker::kOneShotClip);
    Animation->Sample();
}

void ScriptedWalker::StartSlide() {
    Sliding = true;
    // These are local positions, leading to the parent's origin, while UpdateWalk reads the same
    // fields as world positions. A slide must therefore not overlap a walk.
    From = GetTransform().LocalPosition();
    To = Vector3::Zero();
    SlideStart = Time::Now();
}

void ScriptedWalker::UpdateSlide() {
    const float progress = Easing::Progress(SlideStart, SlideDuration);
    // Cleared before the move, so the last frame uses 1 and lands on To, whatever value the curve
    // ends with.
    Sliding = progress < 1;
    GetTransform().SetLocalPosition(Vector3::Lerp(From, To, Sliding ? Anchor->Curve.Evaluate(progress) : 1));
}

void ScriptedWalker::OnDrawGizmos() {
    if (State != ScriptedWalkerState::None) return;
    const Vector3 forward = GetTransform().Forward();
    const Vector3 downStairs = forward - GetTransform().Up();
    const Vector3 lastStep = GetTransform().Position() + forward * static_cast<float>(Mathf::Max(StepsLeft, 0));
    const Vector3 edge = lastStep + forward * 0.5f;

    Gizmos::SetColor(Color::Green());
    Gizmos::DrawLine(GetTransform().Position(), edge);
    Gizmos::DrawRay(edge, downStairs * 0.5f);
    // Each transfer covers half of downStairs, and n downward ones have n - 1 upward ones between
    // them: for 2 that is 3 halves, or 1.5.
    Gizmos::DrawSphere(lastStep + (static_cast<float>(TransfersLeft) - 0.5f) * downStairs, 0.25f);
}

}  // namespace game
