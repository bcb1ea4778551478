#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class ActionListComponent;
class DraggableMechanism;
class FadingSwitch;
class IndexedSelector;
class Rotator;
class ScriptedWalker;

/// A finale: hides the scene's scripted walkers, brings them on one by one at a quickening pace, and runs a last list
/// when a rotator has been turned upside down.
class SequentialReveal : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SequentialReveal>& type);

    /// Negative when `a` stands higher than `b`.
    static int CompareHeight(const ScriptedWalker& a, const ScriptedWalker& b);

    engine::Ref<ScriptedWalker> StartWalker;
    float Delay = 3;  ///< seconds between two walkers; it shrinks during a run
    engine::Ref<Rotator> Mechanism;
    engine::Ref<ActionListComponent> FinalList;
    engine::Ref<IndexedSelector> SelectorA;
    engine::Ref<IndexedSelector> SelectorB;
    engine::Ref<engine::Component> MovingObject;
    engine::Ref<DraggableMechanism> FinishedMechanism;
    std::vector<engine::Ref<FadingSwitch>> Fades;

    /// From the highest down, except that `StartWalker` has changed places with the first.
    std::vector<engine::Ref<ScriptedWalker>> Walkers;

    void RevealWalkers();
    void StartWalkerSequences();
    void TurnWalkers();
    engine::Routine FadeInAll();
    void FadeOutAll();
    void FinishMechanism();

    void Start() override;
    void Update() override;

private:
    /// Each pause is `factor` times the last, until one is no longer than `shortest`.
    engine::Routine OneByOne(void (*act)(ScriptedWalker&), float factor, float shortest);
};

}  // namespace game
