#pragma once

#include "game/mechanisms/handles/DragHandle.h"

namespace game {

class CarrierWalker;

/// Lets the finger lead a carrier about. The carrier reports its own stops, so the handle never counts as held.
class CarrierDragHandle : public DragHandle {
public:
    static void Describe(engine::TypeBuilder<CarrierDragHandle>& type);

    engine::Ref<CarrierWalker> Carrier;

    bool Dragging = false;
    engine::Vector3 ScreenOffset;  ///< pixels from the finger to the carrier
    engine::Vector3 ScreenPoint;

    /// Lets the carrier finish its step, where `EndDrag` stops it at once.
    void ReleaseCarrier();

    engine::Ref<engine::GameObject> GetMovingObject() const override { return GetGameObject(); }
    bool get_OverridesScreenTargets() override { return true; }
    void BeginDrag(const engine::Vector3& screenPoint) override;
    void Drag(const engine::Vector3& screenPoint, const engine::Vector3& screenDelta) override;
    void EndDrag() override;
    void OnTouchEnded(const TouchRecord& touch) override;
    void OnTouchCancelled(const TouchRecord& touch) override;

    void Update() override;
};

}  // namespace game
