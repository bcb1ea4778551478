/*
 * Stages a finale around the scene's scripted walkers. `Start` gathers, orders and hides them, and
 * `RevealWalkers` and `StartWalkerSequences` later go through that same order with `OneByOne`,
 * which shortens the shared `Delay` as it goes. `Update` separately watches `Mechanism` and runs
 * `FinalList` once it rests half a turn round. The fades and `FinishMechanism` are independent
 * entry points, registered by name in `Describe` like the walker methods.
 */
#include "game/flow/stages/SequentialReveal.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/flow/activation/IndexedSelector.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/navigation/creatures/ScriptedWalker.h"

namespace game {

using namespace engine;

namespace {

// Seconds.
constexpr float kFirstDelay = 2;
// A threshold rather than a floor: the pause is shortened while it is above this, so the last cut
// can land below it. From 2 s the reveal's pauses run 1.6, 1.28, 1.02 and so on down to about
// 0.17, and stay there.
constexpr float kShortestRevealDelay = 0.2f;
constexpr float kShortestSequenceDelay = 0.25f;
constexpr float kFadeInterval = 0.5f;

constexpr float kRevealQuickening = 0.8f;
constexpr float kSequenceQuickening = 0.75f;

// Degrees.
constexpr float kFinalAngle = 180;
// The bound is excluded: an angle of 179.5 is close enough, while 181 is not.
constexpr float kFinalTolerance = 1;
constexpr float kFullTurn = 360;

void SetShown(const ScriptedWalker& walker, bool shown) {
    walker.Body->GetComponentInChildren<Renderer>()->SetEnabled(shown);
}

void Reveal(ScriptedWalker& walker) {
    SetShown(walker, true);
    walker.Walk();
}

void RunOwnSequence(ScriptedWalker& walker) { walker.RunSequence(); }

// The items that `FinishMechanism` shows.
constexpr int kStartItem = 0;
constexpr int kFinishedItem = 1;

/// Throws unless the selector has that item.
void RequireItem(const IndexedSelector& selector, int index) { *At(selector.Items, index); }

}  // namespace

void SequentialReveal::Describe(TypeBuilder<SequentialReveal>& type) {
    type.Base<Behaviour>();
    type.Field("StartWalker", &SequentialReveal::StartWalker);
    type.Field("Delay", &SequentialReveal::Delay);
    type.Field("Mechanism", &SequentialReveal::Mechanism);
    type.Field("FinalList", &SequentialReveal::FinalList);
    type.Field("SelectorA", &SequentialReveal::SelectorA);
    type.Field("SelectorB", &SequentialReveal::SelectorB);
    type.Field("MovingObject", &SequentialReveal::MovingObject);
    type.Field("FinishedMechanism", &SequentialReveal::FinishedMechanism);
    type.Field("Fades", &SequentialReveal::Fades);
    type.State("Walkers", &SequentialReveal::Walkers);
    type.Method("RevealWalkers", &SequentialReveal::RevealWalkers);
    type.Method("StartWalkerSequences", &SequentialReveal::StartWalkerSequences);
    type.Method("TurnWalkers", &SequentialReveal::TurnWalkers);
    type.Method("FadeInAll", &SequentialReveal::FadeInAll);
    type.Method("FadeOutAll", &SequentialReveal::FadeOutAll);
    type.Method("FinishMechanism", &SequentialReveal::FinishMechanism);
}

int SequentialReveal::CompareHeight(const ScriptedWalker& a, const ScriptedWalker& b) {
    const float lead = a.GetTransform().Position().y - b.GetTransform().Position().y;
    // With `a` at height 5 and `b` at 3 the lead is 2 and the result -1, which sorts `a` first.
    return lead > 0 ? -1 : lead < 0 ? 1 : 0;
}

void SequentialReveal::Start() {
    Walkers = Scene::FindObjectsOfType<ScriptedWalker>();
    // A stable sort keeps walkers of equal height in the order in which the scene returned them.
    std::stable_sort(Walkers.begin(), Walkers.end(),
                     [](const auto& a, const auto& b) { return CompareHeight(*a, *b) < 0; });
    if (const auto first = std::find(Walkers.begin(), Walkers.end(), StartWalker); first != Walkers.end()) {
        // A swap, not an insertion: with heights 5, 4, 3, 2 and `StartWalker` at 3, the order
        // becomes 3, 4, 5, 2. If it is not found, the order by height stands.
        std::iter_swap(Walkers.begin(), first);
    } else {
        Log::Error("StartWalker is not one of the scene's active scripted walkers", this);
    }
    for (const Ref<ScriptedWalker>& walker : Walkers) SetShown(*walker, false);
}

void SequentialReveal::Update() {
    // The mechanism must be at rest, so merely turning past the final angle does not count. The
    // `Interactable` test also keeps `FinalList` from running again on later frames, and relies on
    // `DisableInteraction` to clear it.
    if (!Mechanism || !Mechanism->Interactable || !Mechanism->get_IsIdle()) return;
    if (Mathf::Abs(Mathf::DeltaAngle(Mechanism->Angle, kFinalAngle)) >= kFinalTolerance) return;
    Log::Info("The last mechanism has been turned", this);
    Mechanism->DisableInteraction();
    FinalList->Run();
}

void SequentialReveal::RevealWalkers() {
    // An earlier run leaves `Delay` shortened; without this reset the next one would start at that
    // quick pace.
    Delay = kFirstDelay;
    StartCoroutine(OneByOne(Reveal, kRevealQuickening, kShortestRevealDelay));
}

void SequentialReveal::StartWalkerSequences() {
    Delay = kFirstDelay;
    StartCoroutine(OneByOne(RunOwnSequence, kSequenceQuickening, kShortestSequenceDelay));
}

Routine SequentialReveal::OneByOne(void (*act)(ScriptedWalker&), float factor, float shortest) {
    for (std::size_t i = 0; i < Walkers.size(); ++i) {
        act(*Walkers[i]);
        // Shortened before the wait, so the first pause is already `factor` times the starting
        // delay. `Delay` is a field, and its value carries over from one walker to the next.
        if (Delay > shortest) Delay *= factor;
        co_yield WaitForSeconds(Delay);
    }
}

void SequentialReveal::TurnWalkers() {
    for (const Ref<ScriptedWalker>& walker : Walkers) walker->TurnToTarget();
}

Routine SequentialReveal::FadeInAll() {
    const std::vector<Ref<FadingSwitch>> fades = Fades;  // whoever runs this may outlive the component
    for (const Ref<FadingSwitch>& fade : fades) {
        fade->FadeIn();
        // Three fades start at 0, 0.5 and 1 s, and the routine ends at 1.5 s, since it also waits
        // after the last.
        co_yield WaitForSeconds(kFadeInterval);
    }
}

void SequentialReveal::FadeOutAll() {
    for (const Ref<FadingSwitch>& fade : Fades) fade->FadeOut();
}

void SequentialReveal::FinishMechanism() {
    if (!SelectorA || !MovingObject) return;
    // Whatever can fail is looked at before the report opens: one left open would keep the level from relinking.
    DraggableMechanism& finished = *FinishedMechanism;
    // The items are checked by index up front, because `Show` for `SelectorA` comes while the
    // report is open.
    RequireItem(*SelectorA, kFinishedItem);
    RequireItem(*SelectorB, kStartItem);
    MoveReport::Begin(MovingObject->GetGameObject());
    finished.SetValue(kFullTurn);
    SelectorA->Show(kFinishedItem);
    MoveReport::End();
    SelectorB->Show(kStartItem);
}

}  // namespace game
