#pragma once

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

namespace game {

/// Goes from one value to another over a stretch of game time. It runs on past its duration until it is stopped.
class CurveTimer {
public:
    static constexpr float kStopped = -1;

    static void Describe(engine::TypeBuilder<CurveTimer>& type);

    float StartTime = kStopped;
    float From = 0;
    float To = 0;
    float Duration = 0;            ///< seconds
    engine::AnimationCurve Curve;  ///< shapes the progress; one without keys leaves it even

    void Start(float from, float to, float duration);
    void Stop() { StartTime = kStopped; }

    bool get_IsRunning() const { return StartTime != kStopped; }
    /// 0 when stopped; not clamped.
    float get_Progress() const;
    float Evaluate() const;
};

}  // namespace game
