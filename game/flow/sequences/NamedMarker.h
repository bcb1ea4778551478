#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Lets `LevelController::FindMarker`, and so a scripted step, find its object by name.
class NamedMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NamedMarker>& type);
};

}  // namespace game
