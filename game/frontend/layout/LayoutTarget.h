#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace game {

/// The visual that a layout element sizes and fades. It sits on a child of the element's object.
class LayoutTarget : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LayoutTarget>& type);

    virtual engine::Vector2 GetPreferredSize() const { return {}; }
    virtual void SetSize(float /*width*/, float /*height*/) {}
    virtual engine::Vector2 GetSize() const { return {}; }
    virtual void SetAlpha(float /*alpha*/) {}
};

}  // namespace game
