#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class DragHandle;

/// Makes a dial or a docking piece glow while it is held, as cranks and tracks do by themselves.
class HeldGlow : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HeldGlow>& type);

    engine::Ref<DragHandle> Handle;

    void Update() override;
};

}  // namespace game
