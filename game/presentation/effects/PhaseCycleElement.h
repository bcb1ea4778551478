#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

class QuarterStepClock;

enum class CycleState { None = 0, Idle = 1, Active = 2, Done = 3 };
enum class CycleHold { None = 0, StayActive = 3 };

/// One piece of a chain that lights up from its root, a quarter of the clock's cycle after the piece before it.
class PhaseCycleElement : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PhaseCycleElement>& type);

    static constexpr std::string_view kIconName = "CycleRoot";

    bool IsRoot = false;
    engine::Ref<PhaseCycleElement> Next;
    engine::Ref<PhaseCycleElement> Previous;
    float Progress = 0;                             ///< in cycles; it never falls
    engine::Ref<engine::Material> CurrentMaterial;  ///< shared by all of one phase and state
    int Phase = 0;
    CycleHold HoldMode = CycleHold::None;
    CycleState State = CycleState::None;
    engine::Ref<QuarterStepClock> Clock;
    ActionSequence OnActive;
    float ProgressBase = 0;  ///< `Progress` at the last quarter tick
    bool Activated = false;
    bool Started = false;

    /// On a root: starts the chain at the next quarter tick.
    void Activate();
    /// Both renumber the rest of the chain and make it idle. A ring throws `RecursionError`.
    void Link(PhaseCycleElement& previous);
    void Relink(const PhaseCycleElement& previous);
    void SetState(CycleState state);
    int get_Phase() const { return Phase; }

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;

private:
    void TakePhaseAfter(const PhaseCycleElement& previous);
    void StartChain();
    void AdvanceActive();
    void Show(engine::Ref<engine::Material> material);
};

}  // namespace game
