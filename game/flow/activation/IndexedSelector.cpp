/*
 * Shows one item of a list by moving its parts to their parents' origins and the parts of the
 * others to their hidden positions. Which item is shown is stored nowhere but in those positions.
 */
#include "game/flow/activation/IndexedSelector.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void SelectorItem::Describe(TypeBuilder<SelectorItem>& type) {
    type.Base<Behaviour>();
    type.Field("Parts", &SelectorItem::Parts);
    type.Field("HiddenPosition", &SelectorItem::HiddenPosition);
    type.Method("Show", &SelectorItem::Show);
    type.Method("Hide", &SelectorItem::Hide);
    type.Method("ActivateParts", &SelectorItem::ActivateParts);
}

void SelectorItem::Show() {
    for (const Ref<Transform>& part : Parts) part->SetLocalPosition(Vector3::Zero());
}

void SelectorItem::Hide() {
    for (const Ref<Transform>& part : Parts) part->SetLocalPosition(HiddenPosition);
}

// Show only moves parts, so a part whose object is inactive needs this call as well.
void SelectorItem::ActivateParts() {
    for (const Ref<Transform>& part : Parts) part->GetGameObject().SetActive(true);
}

void IndexedSelector::Describe(TypeBuilder<IndexedSelector>& type) {
    type.Base<Behaviour>();
    type.Field("Items", &IndexedSelector::Items);
    type.Method("HideAll", &IndexedSelector::HideAll);
    type.Method("ShowAll", &IndexedSelector::ShowAll);
    // Scripted steps reach single items through these four methods, so an item at index 4 or above
    // needs a call to Show from code.
    type.Method("Show0", &IndexedSelector::Show0);
    type.Method("Show1", &IndexedSelector::Show1);
    type.Method("Show2", &IndexedSelector::Show2);
    type.Method("Show3", &IndexedSelector::Show3);
}

// With three items, Show(1) hides items 0 and 2 and then shows item 1.
void IndexedSelector::Show(int index) {
    for (int other = 0; other < Count(Items); ++other) {
        if (other != index) At(Items, other)->Hide();
    }
    At(Items, index)->Show();
}

void IndexedSelector::HideAll() {
    for (const Ref<SelectorItem>& item : Items) item->Hide();
}

void IndexedSelector::ShowAll() {
    for (const Ref<SelectorItem>& item : Items) item->Show();
}

}  // namespace game
