/*
 * Starts one of two alternatives each time it is run, by a condition that is worked out at that
 * moment. The three components differ in what they ask: a distance or a switch, the brush a walker
 * is on, or the chapter of the loaded level. They do not watch their conditions, so a change has
 * no effect until the next run. The first two start sequences that they hold themselves, while the
 * third runs action lists that it refers to.
 */
#include "game/flow/activation/ConditionalSequences.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/flow/triggers/PressureSwitch.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/Walker.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kGizmoIcon = "Condition";

/// Throws in a scene that is no level.
bool IsInSecondChapter() {
    return LevelRegistry::get_Instance().GetRecord(LevelRegistry::GetLoadedLevelId()).IsSecondChapter;
}

}  // namespace

void ConditionalSequence::Describe(TypeBuilder<ConditionalSequence>& type) {
    type.Base<Behaviour>();
    type.Field("First", &ConditionalSequence::First);
    type.Field("Second", &ConditionalSequence::Second);
    type.Field("Distance", &ConditionalSequence::Distance);
    type.Field("LinkedSwitch", &ConditionalSequence::LinkedSwitch);
    type.Field("Forced", &ConditionalSequence::Forced);
    type.Field("FirstSequence", &ConditionalSequence::FirstSequence);
    type.Field("SecondSequence", &ConditionalSequence::SecondSequence);
    type.Method("Run", &ConditionalSequence::Run);
    type.Method("Force", &ConditionalSequence::Force);
    type.Method("ClearForce", &ConditionalSequence::ClearForce);
}

// Both choices are members of one type, so the conditional yields the member itself and not a
// copy. The same holds in BrushConditionalSequence::Run.
void ConditionalSequence::Run() { (IsConditionMet() ? FirstSequence : SecondSequence).StartGuardedOn(*this); }

// The tests are ranked, not combined. Once both transforms are set the switch is no longer asked:
// with a Distance of 0.2, transforms 0.1 apart meet the condition, and 0.3 apart they fail it even
// if the switch is on. With neither a pair nor a switch the result is false.
bool ConditionalSequence::IsConditionMet() const {
    // Run does not reset this, so the first sequence is chosen until ClearForce is called.
    if (Forced) return true;
    if (First && Second) return Vector3::Distance(First->Position(), Second->Position()) <= Distance;
    return LinkedSwitch && LinkedSwitch->IsOn;
}

void ConditionalSequence::OnDrawGizmos() { Gizmos::DrawIcon(GetTransform().Position(), kGizmoIcon); }

void BrushConditionalSequence::Describe(TypeBuilder<BrushConditionalSequence>& type) {
    type.Base<Behaviour>();
    type.Field("Walker", &BrushConditionalSequence::Walker);
    type.Field("Brushes", &BrushConditionalSequence::Brushes);
    type.Field("InsideSequence", &BrushConditionalSequence::InsideSequence);
    type.Field("OutsideSequence", &BrushConditionalSequence::OutsideSequence);
    type.Method("Run", &BrushConditionalSequence::Run);
}

void BrushConditionalSequence::Run() {
    // Without a walker, or with an empty list of brushes, the outside sequence runs.
    const bool isInside =
        Walker && std::find(Brushes.begin(), Brushes.end(), Walker->get_CurrentBrush()) != Brushes.end();
    (isInside ? InsideSequence : OutsideSequence).StartGuardedOn(*this);
}

void BrushConditionalSequence::OnDrawGizmos() {
    const Vector3 position = GetTransform().Position();
    Gizmos::DrawIcon(position, kGizmoIcon);
    Gizmos::SetColor(Color::Blue());
    for (const Ref<NavBrushComponent>& brush : Brushes) {
        if (brush) Gizmos::DrawLine(position, brush->GetTransform().Position());
    }
}

void ChapterActionLists::Describe(TypeBuilder<ChapterActionLists>& type) {
    type.Base<Behaviour>();
    type.Field("FirstChapterA", &ChapterActionLists::FirstChapterA);
    type.Field("SecondChapterA", &ChapterActionLists::SecondChapterA);
    type.Field("FirstChapterB", &ChapterActionLists::FirstChapterB);
    type.Field("SecondChapterB", &ChapterActionLists::SecondChapterB);
    type.Method("RunA", &ChapterActionLists::RunA);
    type.Method("RunB", &ChapterActionLists::RunB);
}

// The chapter is looked up at each call, and only the chosen list is used. RunA and RunB are
// independent of each other.
void ChapterActionLists::RunA() { (IsInSecondChapter() ? SecondChapterA : FirstChapterA)->Run(); }

void ChapterActionLists::RunB() { (IsInSecondChapter() ? SecondChapterB : FirstChapterB)->Run(); }

}  // namespace game
