#pragma once

#include <string>

#include "game/frontend/widgets/TouchButton.h"

namespace game {

/// A button that flips between two states, and shows each as a frame of its first sprite.
class ToggleButton : public TouchButton {
public:
    static void Describe(engine::TypeBuilder<ToggleButton>& type);

    std::string OnFrameName;
    std::string OffFrameName;
    bool State = false;
    engine::Ref<UISprite> Sprite;

    void Awake() override;
    /// The actions start before the state flips.
    void OnTouchEnded(const TouchRecord& touch) override;

    bool get_State() const { return State; }
    void SetState(bool on);
    /// A frame that the atlas lacks changes nothing.
    void ShowState();
};

}  // namespace game
