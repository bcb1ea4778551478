#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Marks the object of a geometry variant whose forward direction says which way the variant faces.
class ViewTag : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ViewTag>& type);
};

}  // namespace game
