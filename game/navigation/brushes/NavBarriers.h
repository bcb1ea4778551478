#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class NavBrushComponent;

/// A rectangle in its own x-y plane. Two brushes whose centres see each other through it never link.
class NavBlocker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NavBlocker>& type);

    float Width = 1;
    float Height = 1;

    bool BlocksSegment(const NavBrushComponent& brushA, const NavBrushComponent& brushB) const;

    void Start() override;
    void OnDrawGizmos() override;
};

/// Keeps the brushes below it from linking to brushes outside it, unless both can move.
class NavGroup : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NavGroup>& type);

    int Id = 0;  ///< from 1, given when navigation is built
};

}  // namespace game
