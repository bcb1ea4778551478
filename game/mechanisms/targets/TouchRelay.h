#pragma once

#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

/// Passes its touches to another target, so that a second collider can stand for that one.
class TouchRelay : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<TouchRelay>& type);

    engine::Ref<TouchTarget> Linked;  ///< without it, every touch is refused

    bool CanAcceptTouch(const TouchRecord& touch) override;
    bool get_YieldsOnDrag(const TouchRecord& touch) override;
    void OnTouchBegan(const TouchRecord& touch) override { Forward(&TouchTarget::OnTouchBegan, touch); }
    void OnTouchMoved(const TouchRecord& touch) override { Forward(&TouchTarget::OnTouchMoved, touch); }
    void OnTouchEnded(const TouchRecord& touch) override { Forward(&TouchTarget::OnTouchEnded, touch); }
    void OnTouchCancelled(const TouchRecord& touch) override { Forward(&TouchTarget::OnTouchCancelled, touch); }

    void Start() override;

private:
    void Forward(void (TouchTarget::*call)(const TouchRecord&), const TouchRecord& touch);
};

}  // namespace game
