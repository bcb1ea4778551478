#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

/// The place to observe a trigger or door from: the one on the same object tells it when it fires.
class TriggerHook : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TriggerHook>& type);

    /// Fires the hook on the trigger's object, when there is one.
    static void Notify(const engine::Component& trigger);

    std::string Name;
    bool Enabled = true;

    void Fire() {}
};

}  // namespace game
