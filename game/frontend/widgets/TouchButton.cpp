/*
 * Gives press feedback on sprites and runs an action sequence when a touch ends inside the button.
 * A press tints the child sprites, leaving or cancelling restores them, and a release goes through
 * IsClick to Click. The sprite list is gathered once and then reused.
 */
#include "game/frontend/widgets/TouchButton.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/frontend/widgets/UISprite.h"
#include "game/mechanisms/touch/TouchRecord.h"

namespace game {

using namespace engine;

void TouchButton::Describe(TypeBuilder<TouchButton>& type) {
    type.Base<TouchUIElement>();
    type.Field("Actions", &TouchButton::Actions);
    type.Field("ClickEvent", &TouchButton::ClickEvent);
    type.Field("PressTint", &TouchButton::PressTint);
    type.Field("PressFeedback", &TouchButton::PressFeedback);
    type.State("Sprites", &TouchButton::Sprites);
    type.Method("Click", &TouchButton::Click);
    type.Method("RestoreTint", &TouchButton::RestoreTint);
}

void TouchButton::Awake() {
    YieldsOnDrag = false;
    SingleTapOnly = false;
}

void TouchButton::OnTouchBegan(const TouchRecord& /*touch*/) {
    if (!PressFeedback) return;
    // Only Colour is written; each sprite notices the change in its own Update and rebuilds its
    // mesh.
    for (const auto& sprite : CollectSprites()) sprite->Colour = PressTint;
}

void TouchButton::OnTouchMoved(const TouchRecord& touch) {
    // The tint does not return if the finger slides back in, yet with YieldsOnDrag off a release
    // there still clicks.
    if (!IsInside(touch)) RestoreTint();
}

void TouchButton::OnTouchEnded(const TouchRecord& touch) {
    // A finger can leave and lift within one frame, with no move to restore the tint.
    if (IsClick(touch)) {
        Click();
    } else {
        RestoreTint();
    }
}

void TouchButton::OnTouchCancelled(const TouchRecord& /*touch*/) { RestoreTint(); }

void TouchButton::Click() {
    // With feedback off, a press collects no sprites, so the button is silent unless something
    // else has filled the list, as ToggleButton::Awake does.
    if (PressFeedback || (Sprites && !Sprites->empty())) Audio::Play(ClickEvent);
    RestoreTint();
    StartCoroutine(Actions.Run());
}

void TouchButton::RestoreTint() {
    if (!Sprites || !PressFeedback) return;
    for (const auto& sprite : *Sprites) sprite->Colour = sprite->BaseColour;
}

std::vector<Ref<UISprite>>& TouchButton::CollectSprites() {
    // Children added after the first collection are not picked up.
    if (!Sprites) Sprites = GetComponentsInChildren<UISprite>();
    return *Sprites;
}

bool TouchButton::IsClick(const TouchRecord& touch) const {
    // Where YieldsOnDrag is set, only a tap counts; otherwise a dragged touch does too, as long as
    // it ends inside.
    return (!YieldsOnDrag || touch.get_IsTap()) && IsInside(touch);
}

bool TouchButton::IsInside(const TouchRecord& touch) const {
    const Ref<ScreenRoot> root = GetComponent<LayoutElement>()->get_Root();
    return TouchRect.Contains(root->ScreenToWorld(Vector3::From(touch.Position, 0)));
}

}  // namespace game
