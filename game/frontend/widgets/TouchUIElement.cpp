/*
 * Keeps a touch rectangle around a layout element and decides whether a touch at a point is taken.
 * UpdateRect has to run after the element moves or resizes, since AcceptsTouchAt tests the stored
 * rectangle.
 */
#include "game/frontend/widgets/TouchUIElement.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/frontend/layout/LayoutElement.h"

namespace game {

using namespace engine;

void TouchUIElement::Describe(TypeBuilder<TouchUIElement>& type) {
    type.Base<TouchTarget>();
    type.Field("Margin", &TouchUIElement::Margin);
    type.Field("MinAlpha", &TouchUIElement::MinAlpha);
    type.State("TouchRect", &TouchUIElement::TouchRect);
}

void TouchUIElement::OnDrawGizmos() {
    Gizmos::SetColor(Color::Yellow());
    Gizmos::DrawWireCube(Vector3::From(TouchRect.Center(), GetTransform().Position().z),
                         Vector3::From(TouchRect.Size(), 0));
}

void TouchUIElement::UpdateRect(Ref<LayoutElement> element) {
    if (!element) return;
    // The margin counts twice in each size: with 64, an element at (100, 50) sized 200 by 80 gives
    // a corner of (36, -14) and a size of 328 by 208.
    TouchRect = {element->get_Left() - Margin, element->get_Bottom() - Margin, element->Width + 2 * Margin,
                 element->Height + 2 * Margin};
}

bool TouchUIElement::AcceptsTouchAt(const TouchRecord& touch, float x, float y) {
    const Ref<LayoutElement> element = GetComponent<LayoutElement>();
    // Without a layout element there is no alpha test.
    if (element && element->get_EffectiveAlpha() < MinAlpha) return false;
    return IsEnabled() && GetGameObject().IsActiveInHierarchy() && TouchRect.Contains({x, y}) && CanAcceptTouch(touch);
}

}  // namespace game
