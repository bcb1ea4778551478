#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Marks the top of a part of a level, so that code can tell which part a brush or a prop lies in.
class RegionMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RegionMarker>& type);
};

}  // namespace game
