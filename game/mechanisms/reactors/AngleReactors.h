#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class IndexedSelector;
class Rotator;

/// Tilts an object through a quarter turn, from `Offset` + 90 to `Offset`, as a rotator makes a full one.
class RotatorDrivenEuler : public engine::Behaviour {
public:
    enum class EulerAxis { X = 0, Y = 1, Z = 2 };

    static void Describe(engine::TypeBuilder<RotatorDrivenEuler>& type);

    engine::Ref<game::Rotator> Rotator;
    engine::Ref<engine::Transform> Target;
    float Offset = 0;
    EulerAxis Axis = EulerAxis::X;  ///< of the world

    void Update() override;
};

/// Shows its object while a rotator is near one angle, and parks it out of sight otherwise.
class RotatorAngleGate : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorAngleGate>& type);

    engine::Ref<game::Rotator> Rotator;
    float TargetAngle = 0;
    float Tolerance = 90;  ///< degrees; the difference is not wrapped
    engine::Vector3 AwayOffset{0, 200, 0};

    void Update() override;
};

/// Shows a selector's entry 0 below 90 degrees, entry 1 below 360, and entry 2 from there on.
class AngleRangeSwitch : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AngleRangeSwitch>& type);

    engine::Ref<game::Rotator> Rotator;
    engine::Ref<IndexedSelector> Selector;

    void Update() override;
};

}  // namespace game
