/*
 * Lights a linked chain piece by piece in time with a shared `QuarterStepClock`. The root's
 * `Start` links the pieces and numbers their phases; once activated, it waits for a quarter tick,
 * renumbers them from the clock's phase and releases the next piece. From then on a piece watches
 * the `Progress` of the one before it. The state picks the material, so `SetState` has to run
 * before progress is written to `CurrentMaterial`.
 */
#include "game/presentation/effects/PhaseCycleElement.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "game/presentation/effects/QuarterStepClock.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

constexpr float kQuarter = QuarterStepClock::kQuarter;
constexpr float kDoneProgress = 0.5f;
constexpr float kMostShownProgress = 0.745f;
constexpr int kFramesPerFlicker = 3;
constexpr int kFlickerSteps = 4;

}  // namespace

void PhaseCycleElement::Describe(TypeBuilder<PhaseCycleElement>& type) {
    type.Base<Behaviour>();
    type.Field("IsRoot", &PhaseCycleElement::IsRoot);
    type.Field("Next", &PhaseCycleElement::Next);
    type.Field("HoldMode", &PhaseCycleElement::HoldMode);
    type.Field("Clock", &PhaseCycleElement::Clock);
    type.Field("OnActive", &PhaseCycleElement::OnActive);
    type.Field("Activated", &PhaseCycleElement::Activated);
    type.State("Previous", &PhaseCycleElement::Previous);
    type.State("Progress", &PhaseCycleElement::Progress);
    type.State("CurrentMaterial", &PhaseCycleElement::CurrentMaterial);
    type.State("Phase", &PhaseCycleElement::Phase);
    type.State("State", &PhaseCycleElement::State);
    type.State("ProgressBase", &PhaseCycleElement::ProgressBase);
    type.State("Started", &PhaseCycleElement::Started);
    type.Method("Activate", &PhaseCycleElement::Activate);
}

void PhaseCycleElement::Start() {
    if (IsRoot && Next) Next->Link(*this);
}

void PhaseCycleElement::Activate() {
    // The flag is set on other pieces too, but `Update` reads it together with `IsRoot`.
    if (!IsRoot) Log::Info("Only the root of a chain can be activated", this);
    Activated = true;
}

void PhaseCycleElement::Link(PhaseCycleElement& previous) {
    const RecursionGuard guard;
    Previous = previous;
    // Must come before the recursion, because the next piece counts on from this `Phase`.
    TakePhaseAfter(previous);
    if (Next) Next->Link(*this);
    SetState(CycleState::Idle);
}

void PhaseCycleElement::Relink(const PhaseCycleElement& previous) {
    const RecursionGuard guard;
    TakePhaseAfter(previous);
    if (Next) Next->Relink(*this);
    SetState(CycleState::Idle);
}

void PhaseCycleElement::TakePhaseAfter(const PhaseCycleElement& previous) {
    // Phases run 0, 1, 2, 3 and then 0 again.
    Phase = (previous.Phase % QuarterStepClock::kPhaseCount + 1) % QuarterStepClock::kPhaseCount;
}

void PhaseCycleElement::SetState(CycleState state) {
    // `Update` asks for the same state frame after frame; without this return `OnActive` would
    // start anew each time.
    if (state == State) return;
    if (state == CycleState::Idle) ProgressBase = 0;
    if (state == CycleState::Active) OnActive.StartOn(*this);
    State = state;
    switch (state) {
        case CycleState::Idle: Show(Clock->IdleMaterial); break;
        case CycleState::Active: Show(Clock->ActiveMaterialOf(Phase)); break;
        case CycleState::Done: Show(Clock->DoneMaterialOf(Phase)); break;
        case CycleState::None: break;
    }
}

void PhaseCycleElement::Show(Ref<Material> material) {
    GetComponent<MeshRenderer>()->SetMaterial(material);
    CurrentMaterial = material;
}

void PhaseCycleElement::Update() {
    // Sets a done piece back a quarter cycle per phase: phase 3 shows 0.25 plus the clock's time,
    // phase 1 shows 0.75 plus it.
    const float phaseOffset = 1 - static_cast<float>(Phase) * kQuarter;
    if (IsRoot && Activated && Clock->get_QuarterTick() && !Started) StartChain();
    if (IsRoot && !Started) return SetState(CycleState::Idle);

    const bool isWaiting = Previous && Previous->Progress < kQuarter;
    const bool isReached = IsRoot || (Previous && !isWaiting);
    // A piece starts when its predecessor reaches 0.25 and is finished at 0.5, so neighbours
    // overlap for about a quarter.
    if (isReached && Progress < kDoneProgress) return AdvanceActive();
    if (isWaiting) return SetState(CycleState::Idle);
    // Leaves the active material on after the piece has finished.
    if (HoldMode == CycleHold::StayActive) return;
    SetState(CycleState::Done);
    CurrentMaterial->SetFloat(CycleProgressProperty, phaseOffset + Clock->get_CycleTime());
}

void PhaseCycleElement::StartChain() {
    // Lies beyond both thresholds: the root skips the active state, and the next piece is released
    // at once.
    Progress = 1;
    // The clock gives the quarter that has just ended, so the next piece gets the number of the
    // present one.
    Phase = Clock->get_Phase();
    if (Next) Next->Relink(*this);
    Started = true;
}

void PhaseCycleElement::AdvanceActive() {
    const float before = Progress;
    // The quarter fraction restarts at each tick, so the progress made so far becomes the new
    // base: 0.24 with a fraction of 0.02 goes on to 0.26.
    if (State == CycleState::Active && Clock->get_QuarterTick()) ProgressBase = before;
    SetState(CycleState::Active);
    // The clock's time passes a mark one frame before the tick reports it. In that frame the
    // fraction has already dropped, and the maximum holds `Progress` still.
    Progress = Mathf::Max(Progress, ProgressBase + Clock->get_QuarterFraction());

    // Changes every 3 frames and repeats after 12: frame 7 gives step 2, written as 0.5.
    const int flicker = Time::FrameCount() / kFramesPerFlicker % kFlickerSteps;
    CurrentMaterial->SetFloat(CycleProgressProperty, Mathf::Clamp(before + kQuarter, 0.0f, kMostShownProgress));
    CurrentMaterial->SetFloat(CycleFrameProperty, static_cast<float>(flicker) / kFlickerSteps);
}

void PhaseCycleElement::OnDrawGizmos() {
    if (IsRoot) Gizmos::DrawIcon(GetTransform().Position() + Vector3::Up() * 0.5f, kIconName);
}

}  // namespace game
