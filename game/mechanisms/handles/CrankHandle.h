#pragma once

#include <array>

#include "engine/math/Plane.h"
#include "game/mechanisms/handles/RotatorHandle.h"

namespace game {

/// A grip that the finger leads round its rotator's axis, in three dimensions.
class CrankHandle : public RotatorHandle {
public:
    static constexpr const char* kLockEvent = "CrankLock";
    static constexpr const char* kUnlockEvent = "CrankUnlock";

    /// Of the two places where the line of sight crosses the grip's circle, the one that the finger is taken to mean.
    enum class Side { Undecided = -1, Far = 1, Near = 2 };

    /// Where a line enters and leaves a sphere.
    struct Crossings {
        engine::Vector3 entry;
        engine::Vector3 exit;
    };

    static void Describe(engine::TypeBuilder<CrankHandle>& type);

    float ReleaseRadius = 1;  ///< the grip slips from a finger nearer than this to the axis; set at each grab

    engine::Vector3 GrabPoint;
    engine::Vector3 ScreenPoint;
    engine::Vector3 GrabPointLocal;
    engine::Vector3 TouchPointLocal;
    Side CandidateSide = Side::Undecided;
    float GrabAngle = 0;  ///< the rotator's angle with the finger at `GrabPoint`
    float WantedAngle = 0;  ///< where the finger would put the rotator, before its limits and its speed
    bool IsUnlocked = true;
    bool OnAxis = false;
    std::array<std::array<engine::Vector3, 2>, 4> DebugLines{};

    /// For a line that misses the sphere, both are the sphere's point nearest to it.
    static Crossings RaySphere(const engine::Ray& line, const engine::Vector3& centre, float radius);

    void BeginDrag(const engine::Vector3& screenPoint) override;
    void Drag(const engine::Vector3& screenPoint, const engine::Vector3& screenDelta) override;
    void CancelDrag() override;
    bool get_ShowsTouchIndicator() override;
    engine::Vector3 GetTouchWorldPoint(const TouchRecord& touch) override;

    void Update() override;
    void OnDrawGizmos() override;

private:
    struct GrabPlane {
        engine::Vector3 normal;
        engine::Vector3 point;
    };

    engine::Vector3 RotatorPosition() const;
    /// The centre of the circle that `GrabPoint` runs on.
    engine::Vector3 AxisPoint() const;
    /// Whether the finger's line of sight runs along the plane in which the grip turns.
    bool IsEdgeOn(const engine::Ray& ray) const;
    GrabPlane ChooseGrabPlane(const engine::Ray& ray) const;
    engine::Vector3 GripPoint(const engine::Ray& ray) const;
    engine::Vector3 PointUnderFinger(const engine::Ray& ray) const;
    /// Seen edge-on, the finger aims at the near side of the grip's circle.
    engine::Vector3 EdgeOnAim(const engine::Ray& ray) const;
    /// What the grab adds to the rotator's angle to give `GrabAngle`.
    float AngleCorrection(const engine::Ray& ray) const;
    void SetGrabPoint(const engine::Vector3& point);

    void UpdateLock();
    void DragTo(const engine::Vector3& screenPoint);
    engine::Vector3 AimPoint(const engine::Ray& ray, const engine::Vector3& finger);
    void DragOnAxis(const engine::Vector3& screenPoint);
    /// The signed angle from `GrabPoint` to `point` about the axis.
    float TurnTo(const engine::Vector3& point) const;
    void TurnToward(const engine::Vector3& point);
    void ApplyAngle(float angle);
};

}  // namespace game
