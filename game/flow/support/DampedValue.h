#pragma once

#include "engine/core/Object.h"

namespace game {

/// Follows a target like a critically damped spring. Set `Target`, then call `Update`, once a frame.
class DampedValue {
public:
    static void Describe(engine::TypeBuilder<DampedValue>& type);

    float Target = 0;
    float RiseTime = 0.1f;  ///< seconds of smoothing while below the target
    float FallTime = 0.1f;  ///< and while above it
    float Max = 360;
    float Min = -360;
    float SnapThreshold = 0.1f;  ///< closer than this, it jumps to the target

    float Value = 0;
    float Velocity = 0;

    float get_Value() const { return Value; }
    void Reset(float value);
    void Update();
};

}  // namespace game
