/*
 * Watches in each frame how long the player has neither walked nor dragged the mechanism, and
 * fades two hints in or out accordingly. Start sets both timers and finds the player, on which
 * Update relies. Until Arm is called, only the first hint is handled; afterwards the two
 * conditions and the drag timer decide between them.
 */
#include "game/frontend/menus/IdleHint.h"

#include "engine/Scripting.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/triggers/SwitchVariants.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr float kNotCounting = -10000;  ///< shorter than any delay

// A hint that is still fading in, say at weight 0.5, is left alone; a later frame catches it at 1.
void FadeOutIfShown(FadingSwitch& hint) {
    if (hint.Weight == 1 && !hint.FadingOut) hint.FadeOut();
}

}  // namespace

void IdleHint::Describe(TypeBuilder<IdleHint>& type) {
    type.Base<Behaviour>();
    type.State("IsArmed", &IdleHint::IsArmed);
    type.State("LastWalkTime", &IdleHint::LastWalkTime);
    type.State("LastDragTime", &IdleHint::LastDragTime);
    type.State("Player", &IdleHint::Player);
    type.Field("FirstCondition", &IdleHint::FirstCondition);
    type.Field("SecondCondition", &IdleHint::SecondCondition);
    type.Field("Delay", &IdleHint::Delay);
    type.Field("Mechanism", &IdleHint::Mechanism);
    type.Field("FirstHint", &IdleHint::FirstHint);
    type.Field("SecondHint", &IdleHint::SecondHint);
    type.Method("Arm", &IdleHint::Arm);
}

void IdleHint::Start() {
    IsArmed = false;
    LastWalkTime = LastDragTime = Time::Now();
    Player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>();
}

void IdleHint::Update() {
    const float now = Time::Now();
    const bool walking =
        Player->get_State() != WalkerState::Standing && Player->get_State() != WalkerState::StandingOnStairs;
    const bool dragging = Mechanism->get_IsDragging();
    const bool firstConditionOn = FirstCondition->get_IsOn();
    if (dragging && !firstConditionOn) LastDragTime = now;
    if (walking) LastWalkTime = now;
    // Dragging while the first condition is on does not move LastDragTime. With a delay of 10 and
    // the last counted drag at 20, releasing the mechanism at 29 gives 11 at time 31, which is
    // already over the delay.
    const float sinceDrag = firstConditionOn && !dragging ? now - LastDragTime : kNotCounting;

    if (!IsArmed || (!walking && sinceDrag > Delay)) {
        if (now > LastWalkTime + Delay && FirstHint->Weight == 0 && !FirstHint->FadingIn) FirstHint->FadeIn();
        // Leaves before the fade-outs, so a first hint that is showing stays while this case
        // lasts.
        return;
    }
    FadeOutIfShown(*FirstHint);
    if (firstConditionOn || SecondCondition->get_IsOn()) {
        FadeOutIfShown(*SecondHint);
    } else if (SecondHint->Weight == 0 && !SecondHint->FadingIn && !FirstHint->FadingIn) {
        SecondHint->FadeIn();  // once: begun anew in every frame, the fade would never leave 0
    }
}

}  // namespace game
