/*
 * Fades a weight between 0 and 1, with the work split in two. A guarded routine sets the direction
 * and start time and then only waits, while `Update` works out the weight in each frame and drops
 * the flag at the end, which lets the routine finish.
 */
#include "game/mechanisms/movers/Switchable.h"

#include "engine/Scripting.h"
#include "game/flow/sequences/ActionSequence.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/mechanisms/movers/Easing.h"

namespace game {

using namespace engine;

void Switchable::Describe(TypeBuilder<Switchable>& type) {
    type.Base<Behaviour>();
    type.Field("Weight", &Switchable::Weight);
    type.Method("TurnOn", &Switchable::TurnOn);
    type.Method("TurnOff", &Switchable::TurnOff);
}

void FadingSwitch::Describe(TypeBuilder<FadingSwitch>& type) {
    type.Base<Switchable>();
    type.Field("Duration", &FadingSwitch::Duration);
    type.State("StartTime", &FadingSwitch::StartTime);
    type.State("FadingIn", &FadingSwitch::FadingIn);
    type.State("FadingOut", &FadingSwitch::FadingOut);
    type.Method("FadeIn", &FadingSwitch::FadeIn);
    type.Method("FadeOut", &FadingSwitch::FadeOut);
}

void FadingSwitch::Update() {
    if (FadingIn) {
        Weight = Easing::Progress(StartTime, Duration);
        FadingIn = Weight < 1;
    } else if (FadingOut) {
        // Counts down from 1 whatever the weight was before: at a progress of 0.25 it is 0.75.
        Weight = 1 - Easing::Progress(StartTime, Duration);
        FadingOut = Weight > 0;
    }
}

void FadingSwitch::FadeIn() { StartGuarded(*this, Fade(true)); }

void FadingSwitch::FadeOut() { StartGuarded(*this, Fade(false)); }

Routine FadingSwitch::Fade(bool in) {
    if (SequenceAction::get_Skip()) {
        // With both flags down, `Update` leaves the end value alone.
        FadingIn = FadingOut = false;
        Weight = in ? 1 : 0;
        co_return;
    }
    // One flag is the opposite of the other, so a fade the other way also ends the wait of an
    // earlier one.
    FadingIn = in;
    FadingOut = !in;
    StartTime = Time::Now();
    while (in ? FadingIn : FadingOut) co_yield NextFrame;
}

}  // namespace game
