#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class Rotator;

/// How an offset runs as its rotator turns through one period.
enum class WaveShape {
    Linear = 0,        ///< 0 to 1, and on without end
    Smooth = 1,        ///< 0 to 1 and back, easing at both
    SlowTriangle = 2,  ///< 0 to 1, and back in the next period
    Triangle = 3,      ///< 0 to 1 and back
};

/// Slides its object as a rotator is turned, like a rack on a pinion or a piston on a crankshaft.
class MechanismMotionOffset : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MechanismMotionOffset>& type);

    engine::Ref<game::Rotator> Rotator;
    engine::Vector3 Direction;   ///< the local offset when the wave is at 1
    float Period = 1;            ///< in full turns
    bool CheckOccupancy = true;  ///< standing on this object locks the rotator
    bool ZeroAtStart = false;
    int Phase = 0;  ///< degrees
    WaveShape Mode = WaveShape::Linear;
    bool AlwaysUpdate = false;  ///< needed when scripts or couplings turn the rotator

    engine::Vector3 StartPosition;
    float Value = 0;
    bool WasMoving = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
