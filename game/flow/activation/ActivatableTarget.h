#pragma once

#include "game/mechanisms/touch/TouchTarget.h"

namespace game {

/// Something that a tap sets off. It takes touches only while `CanActivate` says so, and acts when the finger lifts.
class ActivatableTarget : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<ActivatableTarget>& type);

    ActivatableTarget();

    virtual bool CanActivate() const = 0;
    /// An override calls this first.
    virtual void Activate(const TouchRecord& touch);
    virtual void OnActivatedFirst() {}
    virtual void OnActivatedSecond() {}

    /// A target that takes only taps gets no second chance once the ground under the finger has the touch, so it
    /// competes with the ground by distance, as a character does.
    bool get_OverridesScreenTargets() override { return true; }
    bool CanAcceptTouch(const TouchRecord& touch) override;
    void OnTouchEnded(const TouchRecord& touch) override;
};

}  // namespace game
