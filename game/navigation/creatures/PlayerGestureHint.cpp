/*
 * Has a walker face this object and asks it to play a clip, at once or when its current loop has
 * finished a round. Both routines go through RequestGesture and yield a frame before they look at
 * the clip, which gives the walker time to take up the request. FindWalker is called again ahead
 * of use, so a player who was missing at Start is still found.
 */
#include "game/navigation/creatures/PlayerGestureHint.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/Walker.h"

namespace game {

using namespace engine;

namespace {

Ref<AnimationState> FindPlayingLoop(Animation& animation) {
    // Returns the first match, or null if no loop is playing. The length must be above zero
    // because PlayGestureAfterLoop takes a remainder by it.
    for (const Ref<AnimationState>& state : animation.States()) {
        if (state->WrapMode == WrapMode::Loop && state->Length() > 0 && animation.IsPlaying(state->GetName()))
            return state;
    }
    return nullptr;
}

}  // namespace

void PlayerGestureHint::Describe(TypeBuilder<PlayerGestureHint>& type) {
    type.Base<Behaviour>();
    type.Field("Clip", &PlayerGestureHint::Clip);
    type.Field("FreePlacement", &PlayerGestureHint::FreePlacement);
    type.Field("CrossFade", &PlayerGestureHint::CrossFade);
    type.Field("Walker", &PlayerGestureHint::Walker);
    type.Field("FaceTarget", &PlayerGestureHint::FaceTarget);
    type.Field("NoHeadLook", &PlayerGestureHint::NoHeadLook);
    type.Field("Anchor", &PlayerGestureHint::Anchor);
    type.Method("FaceHere", &PlayerGestureHint::FaceHere);
    type.Method("RequestGesture", &PlayerGestureHint::RequestGesture);
    type.Method("PlayGesture", &PlayerGestureHint::PlayGesture);
    type.Method("PlayGestureAfterLoop", &PlayerGestureHint::PlayGestureAfterLoop);
}

void PlayerGestureHint::FindWalker() {
    if (Walker) return;
    if (const Ref<GameObject> player = LevelController::get_PlayerObject())
        Walker = player->GetComponent<game::Walker>();
}

void PlayerGestureHint::FaceFrom(Vector3 position) {
    Walker->StandFacing((GetTransform().Position() - position).Normalized());
}

void PlayerGestureHint::FaceHere() {
    FindWalker();
    // Faces from the brush the walker stands on, whereas RequestGesture faces from the walker's
    // own position.
    FaceFrom(Walker->get_StandingBrush()->GetTransform().Position());
}

void PlayerGestureHint::RequestGesture() {
    FindWalker();
    if (FaceTarget) FaceFrom(Walker->GetTransform().Position());
    Walker->RequestClip(Clip, FreePlacement, CrossFade, NoHeadLook, Anchor);
}

Routine PlayerGestureHint::PlayGesture() {
    RequestGesture();
    co_yield NextFrame;
    Log::Info(Format("Gesture {} is playing: {}", Clip, Walker->Animation->IsPlaying(Clip)), this);
    while (Walker->Animation->IsPlaying(Clip)) co_yield NextFrame;
}

Routine PlayerGestureHint::PlayGestureAfterLoop() {
    FindWalker();
    if (const Ref<AnimationState> loop = FindPlayingLoop(*Walker->Animation)) {
        // The remainder is the place in the current round: a length of 2 and a time of 5.5 leave
        // 0.5 seconds. Waiting one frame less puts the request before the loop starts over.
        co_yield WaitForSeconds(loop->Length() - std::fmod(loop->Time, loop->Length()) - Time::Delta());
    }
    RequestGesture();
    co_yield NextFrame;
    if (const Ref<AnimationState> gesture = Walker->Animation->GetState(Clip)) {
        // The gesture may have been running since the yield, so the time it has played is taken
        // off.
        co_yield WaitForSeconds(gesture->Length() - gesture->Time - Time::Delta());
    }
}

}  // namespace game
