#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class NavBrushComponent;
class Walker;

enum class WobbleSettleState { Free = 0, Settling = 1, Settled = 2 };

/// A floating platform that bobs. Under a walker it runs down to its lowest point, and then bobs on lower and less.
class RandomWobble : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RandomWobble>& type);

    engine::Vector3 Offset;  ///< the whole travel of a free bob, in local space
    float Period = 2;
    bool RandomPhase = false;
    engine::Ref<NavBrushComponent> Brush;
    engine::Ref<Walker> Rider;
    float SinkDepth = 0;        ///< under load, in halves of Offset
    float LoadedAmplitude = 0;  ///< as a share of the free one
    float LoadRate = 0;         ///< the share of its way that Load goes in a frame
    float SettleSpeed = 0;      ///< seconds of the cycle that settling runs back in a frame
    float CycleTime = 0;
    engine::Vector3 StartPosition;
    float Load = 0;  ///< 0 to 1
    WobbleSettleState SettleState = WobbleSettleState::Free;

    void Start() override;
    void Update() override;

private:
    void Settle();
};

}  // namespace game
