/*
 * Keeps the open panels as a stack and has a single view show the top one, which is presented anew
 * after each change.
 */
#include "system/ModalPanel.h"

#include "engine/Scripting.h"
#include "system/desktop/PanelView.h"

namespace phone {

using namespace engine;

namespace {

constexpr const char* kViewObjectName = "ModalPanel";
constexpr const char* kCloseLabel = "OK";

}  // namespace

ModalPanel& ModalPanel::Get() { return Slot<ModalPanel>(); }

void ModalPanel::Show(Panel panel) {
    if (panel.buttons.empty()) panel.buttons.push_back({kCloseLabel});
    panels_.push_back(std::move(panel));
    // Made at the first panel and then reused, since the object survives scene loads.
    if (!view_) {
        const Ref<GameObject> object = Scene::Create(kViewObjectName);
        Scene::DontDestroyOnLoad(object);
        view_ = object->AddComponent<PanelView>();
    }
    view_->Present(Current());
}

std::optional<Vector2> ModalPanel::FindButton(std::string_view label) const {
    return view_ ? view_->FindButton(label) : std::nullopt;
}

void ModalPanel::Press(int buttonIndex) {
    // Copied, because closing the panel destroys its buttons.
    const std::function<void()> onPress = At(At(panels_, Count(panels_) - 1).buttons, buttonIndex).onPress;
    panels_.pop_back();
    view_->Present(Current());
    // Comes last, so that a panel which the callback shows lands on top and stays there.
    if (onPress) onPress();
}

}  // namespace phone
