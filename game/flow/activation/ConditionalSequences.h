#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace game {

class ActionListComponent;
class NavBrushComponent;
class PressureSwitch;
class Walker;

/// Runs its first sequence when two transforms are close or, without the two, when a switch is on; else its second.
class ConditionalSequence : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ConditionalSequence>& type);

    engine::Ref<engine::Transform> First;
    engine::Ref<engine::Transform> Second;
    float Distance = 0.2f;
    engine::Ref<PressureSwitch> LinkedSwitch;
    bool Forced = false;  ///< the first sequence, whatever the condition
    ActionSequence FirstSequence;
    ActionSequence SecondSequence;

    void Run();
    void Force() { Forced = true; }
    void ClearForce() { Forced = false; }

    void OnDrawGizmos() override;

private:
    bool IsConditionMet() const;
};

/// Chooses its sequence by whether a walker stands on one of some brushes.
class BrushConditionalSequence : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<BrushConditionalSequence>& type);

    engine::Ref<game::Walker> Walker;
    std::vector<engine::Ref<NavBrushComponent>> Brushes;
    ActionSequence InsideSequence;
    ActionSequence OutsideSequence;

    void Run();

    void OnDrawGizmos() override;
};

/// Chooses between action lists by the chapter of the loaded level, for prefabs that both chapters use.
class ChapterActionLists : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ChapterActionLists>& type);

    engine::Ref<ActionListComponent> FirstChapterA;
    engine::Ref<ActionListComponent> SecondChapterA;
    engine::Ref<ActionListComponent> FirstChapterB;
    engine::Ref<ActionListComponent> SecondChapterB;

    void RunA();
    void RunB();
};

}  // namespace game
