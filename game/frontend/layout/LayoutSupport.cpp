/*
 * Adds helpers around the layout tree: one slides an element past its parent's top or bottom edge,
 * one shares a row's width among its children, and one gathers the parts a button needs. The first
 * two work from Update and rely on the links between parents and children being in place.
 */
#include "game/frontend/layout/LayoutSupport.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/input/Camera.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/frontend/widgets/TouchButton.h"
#include "game/mechanisms/touch/TouchInputManager.h"

namespace game {

using namespace engine;

void EdgeAnchor::Describe(TypeBuilder<EdgeAnchor>& type) {
    type.Base<Behaviour>();
    type.Field("Element", &EdgeAnchor::Element);
    type.Field("Fraction", &EdgeAnchor::Fraction);
    type.Field("Edge", &EdgeAnchor::Edge);
    type.Method("SetTopIn", &EdgeAnchor::SetTopIn);
    type.Method("SetTopOut", &EdgeAnchor::SetTopOut);
    type.Method("SetBottomIn", &EdgeAnchor::SetBottomIn);
    type.Method("SetBottomOut", &EdgeAnchor::SetBottomOut);
}

void EdgeAnchor::Update() {
    if (Edge <= EdgeAnchorKind::None || !GetComponent<Animation>()) return;
    Element->SetPosition(Element->Position.x, SlidY(), Element->Position.z);
}

// For a parent 800 high and an element 100 high, justOutside is 450. TopIn then runs from 450 at
// Fraction 0 to 350 at 1, where the element sits flush inside the top edge; TopOut runs the other
// way, and the bottom cases mirror both. The parent's centre is taken to be at y 0.
float EdgeAnchor::SlidY() const {
    const float height = Element->Height;
    const float justOutside = (Element->Parent->Height + height) * 0.5f;
    switch (Edge) {
        case EdgeAnchorKind::TopIn: return justOutside - height * Fraction;
        case EdgeAnchorKind::TopOut: return justOutside - height * (1 - Fraction);
        case EdgeAnchorKind::BottomIn: return height * Fraction - justOutside;
        case EdgeAnchorKind::BottomOut: return height * (1 - Fraction) - justOutside;
        default: return Element->Position.y;
    }
}

void RowLayout::Describe(TypeBuilder<RowLayout>& type) {
    type.Base<LayoutElement>();
    type.State("IsDistributed", &RowLayout::IsDistributed);
}

void RowLayout::Update() {
    if (!WidthResolved || IsDistributed) return;
    // Set once and not cleared here, so the width is shared out a single time.
    IsDistributed = true;
    for (const auto& child : Children) {
        // Rounds down to whole units: 100 among three children gives 33 each and leaves 1 over.
        // The width lasts only in a child whose mode is Fixed, as the other modes compute their
        // own.
        child->Width = Mathf::Floor(Width / static_cast<float>(Children.size()));
        // Needed because Layout returns at once for a child that is already laid out.
        child->ResetLayout();
        child->Layout();
    }
}

void ButtonBinding::Describe(TypeBuilder<ButtonBinding>& type) {
    type.Base<Behaviour>();
    type.State("Element", &ButtonBinding::Element);
    type.State("Button", &ButtonBinding::Button);
    type.State("InputManager", &ButtonBinding::InputManager);
}

void ButtonBinding::Awake() {
    Element = GetComponent<LayoutElement>();
    if (!Element) Log::Error(Format("The button {} has no LayoutElement", this), GetGameObject());
    Button = GetComponent<TouchButton>();
    if (!Button) Log::Error(Format("The button {} has no TouchButton", this), GetGameObject());
    InputManager = Camera::Main()->GetComponent<TouchInputManager>();
}

// Climbs until an alpha differs from exactly 1 or the element directly below the root is reached.
// The root's own alpha is not looked at on the way up.
bool ButtonBinding::IsFullyOpaque(Ref<LayoutElement> element) {
    while (element->Alpha == 1 && element->Parent != element->Root) element = element->Parent;
    return element->Alpha == 1;
}

void LayoutMarker::Describe(TypeBuilder<LayoutMarker>& type) { type.Base<Behaviour>(); }

}  // namespace game
