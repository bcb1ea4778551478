#pragma once

#include "engine/math/Rect.h"
#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

class LayoutElement;

/// A touch target that covers its layout element and a margin around it, while the element is visible.
class TouchUIElement : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<TouchUIElement>& type);

    float Margin = 64;       ///< layout units, on every side
    engine::Rect TouchRect;  ///< kept up to date by the layout
    float MinAlpha = 1;      ///< the least effective alpha at which it takes touches

    void OnDrawGizmos() override;
    void UpdateRect(engine::Ref<LayoutElement> element);
    /// (x, y) is in layout coordinates.
    bool AcceptsTouchAt(const TouchRecord& touch, float x, float y);
};

}  // namespace game
