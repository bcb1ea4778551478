#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

/// Hides its parent, and so the props beside it, unless this is a debug run.
class DebugOnlyParent : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DebugOnlyParent>& type);

    void Start() override;
};

/// Lets the mouse drag its object across the view, and snaps it to half units on release.
class MouseDragMover : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MouseDragMover>& type);
    static engine::Vector3 DragPlaneOffset(engine::Vector2 offset) { return {offset.x, offset.y, -offset.x}; }

    engine::Vector2 Offset;  ///< from `Origin`, in the drag plane
    engine::Vector3 Origin;
    engine::Vector3 PressPosition;
    float Divisor = 0;  ///< pixels per world unit; a negative one follows the mouse
    engine::Vector2 PressMouse;

    void Start() override;
    void Update() override;
};

/// Lifts overlapping objects apart so that each can be looked at, and puts them back.
class ObjectSpreader : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ObjectSpreader>& type);

    float Spacing = 100;
    std::vector<engine::Ref<engine::GameObject>> Objects;
    std::vector<engine::Vector3> SavedPositions;
    bool IsSpread = false;

    void Spread();
    void Restore();
};

}  // namespace game
