/*
 * Watches rotators and reacts to their angles. Two triggers start a guarded sequence and use a
 * flag to do so only once from Update. The interlock instead corrects its rotators continuously,
 * then swaps two sets of brushes to match B; its Update never starts its own sequence, which runs
 * only through Fire or RunSequence.
 */
#include "game/flow/watchers/RotatorWatchers.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/Walker.h"

namespace game {

using namespace engine;

namespace {

using Brushes = std::vector<Ref<NavBrushComponent>>;

// Degrees.
constexpr float kAngleTolerance = 1;
constexpr float kTurnedAngle = 90;

// The tolerance absorbs small leftovers of a turn: 0.5 degrees counts as not turned, 1.5 as
// turned.
bool IsTurned(const Rotator& rotator) { return rotator.Angle > kAngleTolerance; }

// A walker on no brush matches nothing, even if the list has empty entries.
bool Holds(const Brushes& brushes, Ref<NavBrushComponent> brush) {
    return brush && std::find(brushes.begin(), brushes.end(), brush) != brushes.end();
}

void SetActive(const Brushes& brushes, bool active) {
    for (const Ref<NavBrushComponent>& brush : brushes) {
        if (brush) brush->GetGameObject().SetActive(active);
    }
}

}  // namespace

void RotatorMaxTrigger::Describe(TypeBuilder<RotatorMaxTrigger>& type) {
    type.Base<Behaviour>();
    type.Field("Watched", &RotatorMaxTrigger::Watched);
    type.Field("Fired", &RotatorMaxTrigger::Fired);
    type.Field("Sequence", &RotatorMaxTrigger::Sequence);
    type.Method("Fire", &RotatorMaxTrigger::Fire);
}

// Fired is checked in Update, not here. A direct call always asks for the sequence, and afterwards
// keeps Update from firing.
void RotatorMaxTrigger::Fire() {
    Sequence.StartGuardedOn(*this);
    Fired = true;
}

void RotatorMaxTrigger::Update() {
    if (!Fired && Watched->get_IsAtMax()) Fire();
}

void AngleSetTrigger::Describe(TypeBuilder<AngleSetTrigger>& type) {
    type.Base<Behaviour>();
    type.Field("Rotators", &AngleSetTrigger::Rotators);
    type.Field("TargetAngles", &AngleSetTrigger::TargetAngles);
    type.Field("Done", &AngleSetTrigger::Done);
    type.Field("Sequence", &AngleSetTrigger::Sequence);
}

void AngleSetTrigger::Update() {
    if (Done) return;
    bool allMatch = true;
    for (std::size_t i = 0; i < Rotators.size(); ++i) {
        // DeltaAngle takes the shortest way round the circle, so 359.5 matches a target of 0 with
        // a difference of 0.5. Each rotator needs a target at the same index.
        if (Mathf::Abs(Mathf::DeltaAngle(Rotators[i]->Angle, At(TargetAngles, i))) > kAngleTolerance) allMatch = false;
    }
    // Done latches on the first match, so turning a rotator away and back does not start the
    // sequence again.
    Done = allMatch;
    if (Done) Sequence.StartGuardedOn(*this);
}

void RotatorTriadInterlock::Describe(TypeBuilder<RotatorTriadInterlock>& type) {
    type.Base<Behaviour>();
    type.Field("RotatorA", &RotatorTriadInterlock::RotatorA);
    type.Field("RotatorB", &RotatorTriadInterlock::RotatorB);
    type.Field("RotatorC", &RotatorTriadInterlock::RotatorC);
    type.Field("Walker", &RotatorTriadInterlock::Walker);
    type.Field("BrushesX", &RotatorTriadInterlock::BrushesX);
    type.Field("BrushesY", &RotatorTriadInterlock::BrushesY);
    type.Field("Sequence", &RotatorTriadInterlock::Sequence);
    type.Field("XShown", &RotatorTriadInterlock::XShown);
    type.Method("Fire", &RotatorTriadInterlock::Fire);
    type.Method("RunSequence", &RotatorTriadInterlock::RunSequence);
}

void RotatorTriadInterlock::RunSequence() { Sequence.StartOn(*this); }

void RotatorTriadInterlock::Update() {
    // B is sent back only while it is in motion; a B at rest keeps its angle when A or C turns.
    if ((IsTurned(*RotatorC) || IsTurned(*RotatorA)) && !RotatorB->get_IsIdle()) RotatorB->SetValue(0);

    const Ref<NavBrushComponent> underWalker = Walker->get_CurrentBrush();
    // This comes after the rule above so that the walker's footing has the last word: on an X
    // brush, B may be told 0 and then 90 in the same update. A brush listed in both sets counts as
    // Y.
    if (Holds(BrushesY, underWalker)) {
        RotatorB->SetValue(0);
    } else if (Holds(BrushesX, underWalker)) {
        RotatorB->SetValue(kTurnedAngle);
    }

    // Read after B has received its corrections, since both A's block and the visible brushes
    // depend on it.
    const bool turned = IsTurned(*RotatorB);
    if (turned && !RotatorA->get_IsIdle()) RotatorA->SetValue(0);
    // Brushes are touched only when the state changes. XShown starts as true, so with B unturned
    // the first update switches to the Y set, while with B turned the scene's own settings stand.
    if (turned != XShown) ShowBrushes(turned);
}

void RotatorTriadInterlock::ShowBrushes(bool showX) {
    // Y is applied last, so a brush in both lists ends up with the Y state.
    SetActive(BrushesX, showX);
    SetActive(BrushesY, !showX);
    XShown = showX;
}

}  // namespace game
