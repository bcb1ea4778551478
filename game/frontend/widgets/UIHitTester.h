#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class TouchRecord;

/// Finds the UI element under a touch. It sits on the screen root's object (`ScreenRoot::kObjectName`).
class UIHitTester : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<UIHitTester>& type);

    /// Null when no element takes the touch.
    engine::Ref<engine::GameObject> FindTouchedObject(const TouchRecord& touch) const;
};

}  // namespace game
