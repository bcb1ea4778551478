#pragma once

#include "game/mechanisms/handles/RotatorHandle.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Turns its rotator by the angle that the finger sweeps round a pivot on the screen.
class DialHandle : public RotatorHandle {
public:
    static void Describe(engine::TypeBuilder<DialHandle>& type);

    engine::Ref<engine::Transform> Pivot;  ///< default: the centre of the box collider
    // The dial's own limits; the rotator applies its own after them.
    bool Limited = false;
    float MinAngle = 0;
    float MaxAngle = 0;
    bool SoftLimits = true;
    float SoftMargin = 20;

    engine::Vector3 ScreenPoint;  ///< zero while there is no finger
    engine::Ref<engine::BoxCollider> Box;
    float DialAngle = 0;

    bool CanInteract() const;
    engine::Vector3 GetPivot() const;

    bool get_OverridesScreenTargets() override { return true; }
    void BeginDrag(const engine::Vector3& screenPoint) override;
    void Drag(const engine::Vector3& screenPoint, const engine::Vector3& screenDelta) override;
    void EndDrag() override;

    void Awake() override;
    void Update() override;
    void OnDrawGizmos() override;

private:
    void TurnBy(float sweep);
};

}  // namespace game
