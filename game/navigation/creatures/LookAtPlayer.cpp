/*
 * Turns a head bone toward the player in every LateUpdate, within a limit around the rest
 * direction that Start records. Run, Dismiss and StopLevelSounds react to a meeting and are tied
 * together by Done: Run sets it, and until then the extras of a first meeting still apply.
 */
#include "game/navigation/creatures/LookAtPlayer.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "game/devtools/drawing/DebugDraw.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/flow/triggers/PressureSwitch.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/navigation/NavGeometry.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/presentation/sound/LevelAudioController.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEyeHeight = 1.5f;
/// From this squared distance on, the creature looks wholly at where the player seems to be.
constexpr float kFarDistanceSquared = 8;
/// The share of its turn that the head makes in a frame.
constexpr float kTurnShare = 0.2f;
constexpr Vector3 kBoneEuler{270, 0, 0};
constexpr std::string_view kFirstMeetingText = "The watcher meets the player for the first time";

}  // namespace

void LookAtPlayer::Describe(TypeBuilder<LookAtPlayer>& type) {
    type.Base<Behaviour>();
    type.Field("FirstRunActions", &LookAtPlayer::FirstRunActions);
    type.Field("RunActions", &LookAtPlayer::RunActions);
    type.Field("FirstFade", &LookAtPlayer::FirstFade);
    type.Field("SecondFade", &LookAtPlayer::SecondFade);
    type.Field("Particles", &LookAtPlayer::Particles);
    type.Field("OrientedObject", &LookAtPlayer::OrientedObject);
    type.Field("Switch", &LookAtPlayer::Switch);
    type.Field("OrientEuler", &LookAtPlayer::OrientEuler);
    type.State("Done", &LookAtPlayer::Done);
    type.Field("Head", &LookAtPlayer::Head);
    type.Field("MaxTurnAngle", &LookAtPlayer::MaxTurnAngle);
    type.Field("LookDirect", &LookAtPlayer::LookDirect);
    type.State("RestDirection", &LookAtPlayer::RestDirection);
    type.Method("TurnHead", &LookAtPlayer::TurnHead);
    type.Method("Run", &LookAtPlayer::Run);
    type.Method("Dismiss", &LookAtPlayer::Dismiss);
    type.Method("StopLevelSounds", &LookAtPlayer::StopLevelSounds);
}

void LookAtPlayer::Start() {
    OrientedObject->SetEulerAngles(OrientEuler);
    // The bone's -y points ahead, hence the minus. Start has to read it before the first TurnHead
    // moves the head, and keeping it in the parent's space lets the rest direction turn with the
    // parent.
    RestDirection = GetTransform().Parent()->InverseTransformDirection(-Head->Up());
}

void LookAtPlayer::TurnHead() {
    const Vector3 wanted = DirectionToPlayer().WithY(0).Normalized();
    const Vector3 rest = GetTransform().Parent()->TransformDirection(RestDirection);
    // Starts from the rest direction and not from the current one, so MaxTurnAngle limits the
    // whole turn and is not a rate. At its default of 0 the head stays at rest.
    const Vector3 turned = Vector3::RotateTowards(rest, wanted, MaxTurnAngle * Mathf::kDeg2Rad, 0);
    // LookRotation aims +z, and the bone rotation brings the bone's -y onto it. The Slerp covers a
    // fifth of what is left: of 90 degrees, 18 in the first frame and 14.4 in the next, if nothing
    // else moves the head.
    Head->SetRotation(Quaternion::Slerp(Head->Rotation(),
                                        Quaternion::LookRotation(turned) * Quaternion::Euler(kBoneEuler), kTurnShare));
}

Vector3 LookAtPlayer::DirectionToPlayer() const {
    const Vector3 eye = Head->Position() + GetTransform().Up() * kEyeHeight;
    const Vector3 player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>()->Head->Position();
    // This result is not of unit length; TurnHead flattens and normalizes whatever it gets.
    if (LookDirect) return player - eye;

    const Vector3 view = ViewDirection();
    // Slides the player's head along the view direction down or up to eye height. With the player
    // 2 above the eye and a view of (1, -1, 1), that adds (2, -2, 2). The view must not be level,
    // or this divides by zero.
    const Vector3 seeming = player - view * ((player.y - eye.y) / view.y);
    const Vector3 actual = player.WithY(eye.y);
    // At a level distance of 2 the weight is 4 / 8, so the aim is halfway between the two points.
    const Vector3 aim = Vector3::Lerp(actual, seeming, (actual - eye).SqrMagnitude() / kFarDistanceSquared);
    DebugDraw::DrawLine(eye, aim, Color::Red(), DebugDraw::kOneFrame);
    return (aim - eye).Normalized();
}

Routine LookAtPlayer::Run() {
    Log::Info("The watcher answers", this);
    LevelAudioController::OfLevel()->StopSecondary();
    RunActions->Run();
    // RunActions run at every call, and before these, which run at the first call alone.
    if (!Done) {
        Log::Info(kFirstMeetingText, this);
        Done = true;
        if (FirstRunActions) FirstRunActions->Run();
    }
    co_yield NextFrame;
}

void LookAtPlayer::Dismiss() {
    Particles->Stop();
    Switch->SetPressedState();
    SecondFade->FadeOut();
    if (!Done) FirstFade->FadeOut();
}

void LookAtPlayer::StopLevelSounds() {
    Log::Info("The watcher hushes the level", this);
    LevelAudioController::OfLevel()->StopAllAndSchedule();
    // Done is read here but not set, so FirstFade is faded out at each call until Run has been
    // called.
    if (Done) return;
    Log::Info(kFirstMeetingText, this);
    FirstFade->FadeOut();
}

}  // namespace game
