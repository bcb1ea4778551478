/*
 * Adds an on/off state to a touch button and shows it by swapping the atlas frame of one sprite. A
 * click passes through the base class first, then SetState stores the flipped state and ShowState
 * looks up the matching frame.
 */
#include "game/frontend/widgets/ToggleButton.h"

#include "engine/Scripting.h"
#include "game/frontend/widgets/UISprite.h"

namespace game {

using namespace engine;

void ToggleButton::Describe(TypeBuilder<ToggleButton>& type) {
    type.Base<TouchButton>();
    type.Field("OnFrameName", &ToggleButton::OnFrameName);
    type.Field("OffFrameName", &ToggleButton::OffFrameName);
    type.Field("State", &ToggleButton::State);
    type.State("Sprite", &ToggleButton::Sprite);
    type.Method("ShowState", &ToggleButton::ShowState);
}

void ToggleButton::Awake() {
    TouchButton::Awake();
    // Collecting here also fills the base class's sprite list ahead of the first press.
    Sprite = At(CollectSprites(), 0);
}

void ToggleButton::OnTouchEnded(const TouchRecord& touch) {
    TouchButton::OnTouchEnded(touch);
    if (IsClick(touch)) SetState(!State);
}

void ToggleButton::SetState(bool on) {
    State = on;
    ShowState();
}

void ToggleButton::ShowState() {
    if (!Sprite || !Sprite->Atlas) return;
    const std::string& name = State ? OnFrameName : OffFrameName;
    const AtlasEntry* frame = Sprite->Atlas->get_Table().Find(name);
    if (!frame) return;

    Log::Info(Format("Toggle state {} shows the frame {}", State, name), this);
    // Set before set_Frame, whose rebuild names the mesh after it; the cached frame and its name
    // also stay in step this way.
    Sprite->FrameName = name;
    Sprite->set_Frame(*frame);
}

}  // namespace game
