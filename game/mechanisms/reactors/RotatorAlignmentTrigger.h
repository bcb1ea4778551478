#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace game {

class Rotator;

/// Once enabled, starts its sequence in every frame in which two rotators rest at the same angle. The sequence
/// normally begins by disabling it.
class RotatorAlignmentTrigger : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorAlignmentTrigger>& type);

    engine::Ref<Rotator> RotatorA;
    engine::Ref<Rotator> RotatorB;
    ActionSequence Sequence;

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    /// Puts the two out of line, at once.
    void SetAngles();

    void Start() override { Disable(); }
    void Update() override;
};

}  // namespace game
