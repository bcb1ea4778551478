/*
 * Converts a touch's screen position to layout coordinates and asks the ScreenRoot on the same
 * object for the element that takes it.
 */
#include "game/frontend/widgets/UIHitTester.h"

#include "engine/Scripting.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/frontend/widgets/TouchUIElement.h"
#include "game/mechanisms/touch/TouchRecord.h"

namespace game {

using namespace engine;

void UIHitTester::Describe(TypeBuilder<UIHitTester>& type) { type.Base<Behaviour>(); }

Ref<GameObject> UIHitTester::FindTouchedObject(const TouchRecord& touch) const {
    const Ref<ScreenRoot> root = GetComponent<ScreenRoot>();
    // TouchUIElement compares in layout coordinates, so the raw screen position would miss.
    const Vector2 point = root->ScreenToWorld(Vector3::From(touch.Position, 0));
    const Ref<TouchUIElement> touched = root->FindTouchTarget(touch, point.x, point.y);
    return touched ? &touched->GetGameObject() : nullptr;
}

}  // namespace game
