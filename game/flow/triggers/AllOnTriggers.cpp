/*
 * Fires a sequence once when a whole list of switches or swaps is on. The base class polls or is
 * asked through Check, subclasses supply the condition through AreAllOn, and Fired blocks further
 * runs.
 */
#include "game/flow/triggers/AllOnTriggers.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "game/flow/triggers/ObjectSwapTrigger.h"
#include "game/flow/triggers/PressureSwitch.h"
#include "game/frontend/analytics/TriggerHook.h"

namespace game {

using namespace engine;

namespace {

template <class T>
bool HasSomeAndAllOn(const std::vector<Ref<T>>& things) {
    // The test for emptiness is needed because all_of is true for an empty range, which would fire
    // a trigger with nothing assigned.
    return !things.empty() && std::ranges::all_of(things, [](const Ref<T>& thing) { return thing->IsOn; });
}

}  // namespace

void AllOnTrigger::Describe(TypeBuilder<AllOnTrigger>& type) {
    type.Base<TriggerBase>();
    type.Field("Sequence", &AllOnTrigger::Sequence);
    type.Field("AutoCheck", &AllOnTrigger::AutoCheck);
    type.Field("Fired", &AllOnTrigger::Fired);
    type.Method("Check", &AllOnTrigger::Check);
}

void AllOnTrigger::Update() {
    if (AutoCheck) Check();
}

void AllOnTrigger::Check() {
    if (!Fired && AreAllOn()) OnTriggered();
}

// Does not look at Fired itself; Check and Fire do so before calling, and a direct call runs the
// sequence again.
void AllOnTrigger::OnTriggered() {
    TriggerHook::Notify(*this);
    Sequence.StartGuardedOn(*this);
    Fired = true;
}

void AllSwitchesTrigger::Describe(TypeBuilder<AllSwitchesTrigger>& type) {
    type.Base<AllOnTrigger>();
    type.Field("Switches", &AllSwitchesTrigger::Switches);
}

bool AllSwitchesTrigger::AreAllOn() const { return HasSomeAndAllOn(Switches); }

void AllSwapsTrigger::Describe(TypeBuilder<AllSwapsTrigger>& type) {
    type.Base<AllOnTrigger>();
    type.Field("Swaps", &AllSwapsTrigger::Swaps);
    type.Method("Fire", &AllSwapsTrigger::Fire);
}

bool AllSwapsTrigger::AreAllOn() const { return HasSomeAndAllOn(Swaps); }

// Skips AreAllOn but still sets Fired through OnTriggered, so a later Check does nothing.
void AllSwapsTrigger::Fire() {
    if (!Fired) OnTriggered();
}

}  // namespace game
