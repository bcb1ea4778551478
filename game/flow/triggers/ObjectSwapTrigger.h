#pragma once

#include "game/flow/triggers/TriggerBase.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Shows one of two objects, such as a lamp lit or dark, as scripts tell it to.
class ObjectSwapTrigger : public TriggerBase {
public:
    static void Describe(engine::TypeBuilder<ObjectSwapTrigger>& type);

    bool IsOn = false;
    engine::Ref<engine::GameObject> OnObject;
    engine::Ref<engine::GameObject> OffObject;
    engine::Ref<engine::ParticleSystem> Particles;  ///< optional; plays while it is on

    void TurnOn();
    void TurnOff();

private:
    void Swap(bool on);
};

}  // namespace game
