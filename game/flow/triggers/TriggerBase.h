#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// A component that waits for a condition.
class TriggerBase : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TriggerBase>& type);

    /// What it does when the condition comes true.
    virtual void OnTriggered() {}
};

}  // namespace game
