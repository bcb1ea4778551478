/*
 * Prepares a group of looping idle clips in Start and sets them going together in StartSeatedIdle,
 * along with the seat's own clip and the particles. Start must have run first, since it collects
 * the list that StartSeatedIdle plays. MovePlayerToSeat can also be called alone, and puts the
 * player wherever the seat is at that moment.
 */
#include "game/presentation/props/RandomIdleAnimation.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "game/flow/level/LevelController.h"

namespace game {

using namespace engine;

namespace {

void TakePose(Transform& transform, const Transform& model) {
    transform.SetPosition(model.Position());
    transform.SetRotation(model.Rotation());
}

}  // namespace

void RandomIdleAnimation::Describe(TypeBuilder<RandomIdleAnimation>& type) {
    type.Base<Behaviour>();
    type.Field("Seat", &RandomIdleAnimation::Seat);
    type.Field("Anchor", &RandomIdleAnimation::Anchor);
    type.Field("Particles", &RandomIdleAnimation::Particles);
    type.Field("AnimationRoot", &RandomIdleAnimation::AnimationRoot);
    type.State("Animations", &RandomIdleAnimation::Animations);
    type.Method("MovePlayerToSeat", &RandomIdleAnimation::MovePlayerToSeat);
    type.Method("StartSeatedIdle", &RandomIdleAnimation::StartSeatedIdle);
}

void RandomIdleAnimation::Start() {
    Animations = AnimationRoot->GetComponentsInChildren<Animation>();
    for (const Ref<Animation>& animation : Animations) {
        // Each Animation at or below AnimationRoot needs a clip named by kIdleClip, as its state
        // is used unchecked. Only the time is set here: a clip of 4 seconds will begin somewhere
        // from 0 to 4.
        AnimationState& idle = *animation->GetState(kIdleClip);
        idle.Time = Random::Range(0.0f, idle.Length());
        idle.WrapMode = WrapMode::Loop;
    }
}

void RandomIdleAnimation::MovePlayerToSeat() { TakePose(LevelController::get_PlayerObject()->GetTransform(), *Seat); }

// The seat has to reach the anchor before MovePlayerToSeat copies its pose, or the player would be
// left at the seat's old place. The seat then follows Anchor as its child, while the player gets
// the pose once and is not parented here.
void RandomIdleAnimation::StartSeatedIdle() {
    Seat->SetParent(Anchor);
    TakePose(*Seat, *Anchor);
    MovePlayerToSeat();

    const Ref<Animation> seatAnimation = Seat->GetComponentInChildren<Animation>();
    seatAnimation->GetState(kIdleClip)->WrapMode = WrapMode::Loop;
    seatAnimation->Play(kIdleClip);
    Particles->Play();
    for (const Ref<Animation>& animation : Animations) animation->Play(kIdleClip);
}

}  // namespace game
