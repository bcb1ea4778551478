/*
 * Bobs an object along Offset on a cosine of CycleTime, and blends in a lower, smaller bob as Load
 * rises while Rider stands on Brush. Settle takes over CycleTime when the load arrives and runs it
 * back to zero, the bottom of the wave, after which normal time resumes. Stepping off frees the
 * cycle at once from where it is, while Load fades out gradually.
 */
#include "game/presentation/props/RandomWobble.h"

#include "engine/Scripting.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/Walker.h"

namespace game {

using namespace engine;

void RandomWobble::Describe(TypeBuilder<RandomWobble>& type) {
    type.Base<Behaviour>();
    type.Field("Offset", &RandomWobble::Offset);
    type.Field("Period", &RandomWobble::Period);
    type.Field("RandomPhase", &RandomWobble::RandomPhase);
    type.Field("Brush", &RandomWobble::Brush);
    type.Field("Rider", &RandomWobble::Rider);
    type.Field("SinkDepth", &RandomWobble::SinkDepth);
    type.Field("LoadedAmplitude", &RandomWobble::LoadedAmplitude);
    type.Field("LoadRate", &RandomWobble::LoadRate);
    type.Field("SettleSpeed", &RandomWobble::SettleSpeed);
    type.State("CycleTime", &RandomWobble::CycleTime);
    type.State("StartPosition", &RandomWobble::StartPosition);
    type.State("Load", &RandomWobble::Load);
    type.State("SettleState", &RandomWobble::SettleState);
}

void RandomWobble::Start() {
    StartPosition = GetTransform().LocalPosition();
    if (RandomPhase) CycleTime = Random::Range(0.0f, Period);
}

void RandomWobble::Update() {
    const bool isLoaded = Rider->get_StandingBrush() == Brush;
    // Load covers a share of the remaining way each frame: with LoadRate 0.5 it goes 0, 0.5, 0.75.
    Load = Mathf::Lerp(Load, isLoaded ? 1 : 0, LoadRate);
    if (isLoaded) {
        Settle();
    } else {
        SettleState = WobbleSettleState::Free;
    }

    const float wave = Mathf::Cos(CycleTime / Period * (2 * Mathf::kPi));
    // A free bob runs from -1 to 1. Fully loaded, the bottom is at -1 - SinkDepth: with
    // LoadedAmplitude 0.25 and SinkDepth 0.5 the range is -1.5 to -1, which the next line halves
    // and scales by Offset.
    const float height = -(wave * Mathf::Lerp(1, LoadedAmplitude, Load)) - Load * (SinkDepth + (1 - LoadedAmplitude));
    GetTransform().SetLocalPosition(StartPosition + 0.5f * Offset * height);
    // While settling, Settle alone moves CycleTime; adding the frame time would work against its
    // way back to zero.
    if (SettleState != WobbleSettleState::Settling) CycleTime += Time::Delta();
}

void RandomWobble::Settle() {
    if (SettleState == WobbleSettleState::Free) {
        // The same height on the rising half of the cycle, from where the way back to the bottom is the shorter.
        SettleState = WobbleSettleState::Settling;
        // With Period 2, a CycleTime of 3.5 wraps to 1.5 and folds to 0.5. The cosine is the same
        // at both, so the platform does not jump.
        CycleTime = std::fmod(CycleTime, Period);
        if (CycleTime > Period / 2) CycleTime = Period - CycleTime;
    }
    if (SettleState != WobbleSettleState::Settling) return;
    CycleTime = Mathf::MoveTowards(CycleTime, 0, SettleSpeed);
    if (CycleTime <= 0) {
        CycleTime = 0;
        SettleState = WobbleSettleState::Settled;
    }
}

}  // namespace game
