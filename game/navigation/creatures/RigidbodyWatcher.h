#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

/// Switches a component off, once, when a falling body has landed beside it.
class RigidbodyWatcher : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RigidbodyWatcher>& type);

    engine::Ref<engine::Rigidbody> Body;
    engine::Ref<engine::Component> Target;
    bool Done = false;

    void Update() override;
};

}  // namespace game
