#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Lets scripts show and hide an object, and has navigation relinked when that object can be walked on.
class ObjectActivator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ObjectActivator>& type);

    engine::Ref<engine::GameObject> Target;  ///< none means its own object
    bool ActiveAtStart = true;
    bool HasBrushes = false;  ///< among what is active once it has started: a target hidden then has none

    void Activate();
    void ActivateLogged();
    void Deactivate();

    void Start() override;

private:
    void SetTargetActive(bool active);
};

}  // namespace game
