#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/flow/sequences/ActionSequence.h"
#include "game/frontend/widgets/TouchUIElement.h"

namespace game {

class UISprite;

/// Darkens while it is held, and runs its actions when it is released inside its rectangle.
class TouchButton : public TouchUIElement {
public:
    static void Describe(engine::TypeBuilder<TouchButton>& type);

    ActionSequence Actions;
    std::string ClickEvent = "Click";  ///< empty for none
    engine::Color PressTint = engine::Color::Gray();
    std::optional<std::vector<engine::Ref<UISprite>>> Sprites;  ///< collected at the first press
    bool PressFeedback = true;

    void Awake() override;
    void OnTouchBegan(const TouchRecord& touch) override;
    void OnTouchMoved(const TouchRecord& touch) override;
    void OnTouchEnded(const TouchRecord& touch) override;
    void OnTouchCancelled(const TouchRecord& touch) override;

    void Click();
    void RestoreTint();

protected:
    std::vector<engine::Ref<UISprite>>& CollectSprites();
    /// Whether a touch that ends like this counts as a click.
    bool IsClick(const TouchRecord& touch) const;

private:
    bool IsInside(const TouchRecord& touch) const;
};

}  // namespace game
