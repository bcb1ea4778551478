#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/flow/support/CurveTimer.h"
#include "game/flow/support/DampedValue.h"

namespace game {

class Rotator;

/// Once armed, sounds a single time when its rotator rests upside down.
class RotatorAlignSound : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorAlignSound>& type);

    engine::Ref<game::Rotator> Rotator;
    bool Armed = false;
    bool Posted = false;
    std::string EventName;

    void Arm() { Armed = true; }

    void Update() override;
};

/// A loop that plays from the scene's start and follows a rotator's angle, and a ramp that scripts raise and lower.
class RotatorSound : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorSound>& type);

    engine::Ref<game::Rotator> Rotator;
    std::string EventName;
    float RiseTime = 0;  ///< seconds of the ramp's smoothing
    float FallTime = 0;
    std::optional<CurveTimer> AngleCurve;  ///< its curve runs from upright at 0 to upside down at 1

    DampedValue Ramp;

    void StartRamp();
    void StartSlowRamp();
    void EndRamp() { Ramp.Target = 0; }
    void Stop();

    void Start() override;
    void Update() override;
};

}  // namespace game
