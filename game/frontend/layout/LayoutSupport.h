#pragma once

#include "game/frontend/layout/LayoutElement.h"

namespace game {

class TouchButton;
class TouchInputManager;

enum class EdgeAnchorKind { None = 0, TopIn = 1, TopOut = 2, BottomIn = 3, BottomOut = 4 };

/// Slides an element in from, or out to, the top or bottom edge of a parent that is centred on the origin.
class EdgeAnchor : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<EdgeAnchor>& type);

    engine::Ref<LayoutElement> Element;
    float Fraction = 0;  ///< driven from 0 to 1 by an animation on this object
    EdgeAnchorKind Edge = EdgeAnchorKind::None;

    void Update() override;
    void SetTopIn() { Edge = EdgeAnchorKind::TopIn; }
    void SetTopOut() { Edge = EdgeAnchorKind::TopOut; }
    void SetBottomIn() { Edge = EdgeAnchorKind::BottomIn; }
    void SetBottomOut() { Edge = EdgeAnchorKind::BottomOut; }

private:
    float SlidY() const;
};

/// Shares its width equally among its children, once. Their own anchors place them.
class RowLayout : public LayoutElement {
public:
    static void Describe(engine::TypeBuilder<RowLayout>& type);

    bool IsDistributed = false;

    void Update() override;
};

/// Finds the parts of the button on its object.
class ButtonBinding : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ButtonBinding>& type);

    engine::Ref<LayoutElement> Element;
    engine::Ref<TouchButton> Button;
    engine::Ref<TouchInputManager> InputManager;

    /// Every element from this one up to the root's child has an alpha of exactly 1.
    static bool IsFullyOpaque(engine::Ref<LayoutElement> element);

    void Awake() override;
};

/// Tags a UI object.
class LayoutMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LayoutMarker>& type);
};

}  // namespace game
