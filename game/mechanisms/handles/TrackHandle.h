#pragma once

#include <optional>

#include "game/mechanisms/handles/DragHandle.h"
#include "game/mechanisms/rotation/DragVelocityTracker.h"
#include "game/mechanisms/rotation/SnapValue.h"

namespace engine {
class BoxCollider;
}

namespace game {

class MechanismSound;
class Walker;

/// Slides its own object between limits in its parent's space, and springs to whole units when it is let go.
class TrackHandle : public DragHandle {
public:
    static void Describe(engine::TypeBuilder<TrackHandle>& type);

    bool MoveX = false;
    bool MoveY = false;
    bool MoveZ = false;
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;
    float MinZ = 0;
    float MaxZ = 0;
    std::vector<engine::Ref<engine::Transform>> LimitMarkers;  ///< if any, the limits are the box around them
    bool AvoidWalkers = false;
    bool NoBounce = false;
    float MaxSpeed = 40;  ///< units per second

    DragVelocityTracker VelocityTracker{1, 1};
    SnapValue SnapX{false, 0, 0, 1};
    SnapValue SnapY{false, 0, 0, 1};
    SnapValue SnapZ{false, 0, 0, 1};
    engine::Vector3 StartLocal;
    engine::Vector3 Target;      ///< local: where the finger wants it
    engine::Vector3 SnapPoint;   ///< local: the grid point nearest to `Target`
    engine::Vector3 GrabOffset;  ///< pixels from the finger to the object
    std::vector<engine::Ref<Walker>> Walkers;
    std::vector<engine::Ref<engine::BoxCollider>> Boxes;
    bool IsUnlocked = true;
    engine::Ref<MechanismSound> Sound;
    float LastNormalized = -1;  ///< 0 to 1 along the track; -1 at rest

    /// The first axis that it moves on, 0 to 2; z when it moves on none.
    int MainAxis() const { return MoveX ? 0 : MoveY ? 1 : 2; }
    /// Exactly at the lower limit of its main axis.
    bool get_IsAtMin() const;
    void InitLimits();
    /// Whether moving by a world offset would sweep the object, or one of its boxes, into a walker.
    bool WouldHitWalker(const engine::Vector3& move) const;

    engine::Ref<engine::GameObject> GetMovingObject() const override { return GetGameObject(); }
    void BeginDrag(const engine::Vector3& screenPoint) override;
    void Drag(const engine::Vector3& screenPoint, const engine::Vector3& screenDelta) override;
    void EndDrag() override;

    void Start() override;
    void Update() override;

private:
    bool MovesOn(int axis) const { return axis == 0 ? MoveX : axis == 1 ? MoveY : MoveZ; }
    SnapValue& Snapper(int axis) { return axis == 0 ? SnapX : axis == 1 ? SnapY : SnapZ; }
    engine::Vector3 Lower() const { return {MinX, MinY, MinZ}; }
    engine::Vector3 Upper() const { return {MaxX, MaxY, MaxZ}; }
    bool IsLocked() const;

    void TakeLimitsFromMarkers();
    std::optional<engine::Vector3> TrackPointUnder(const engine::Vector3& screenPoint) const;
    void FollowTarget();
    void SpringToRest();
    void UpdateLock();
    void UpdateSound(bool grab);
};

}  // namespace game
