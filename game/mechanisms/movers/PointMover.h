#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class MechanismSound;
class SceneAnchor;

enum class PointMoveMode {
    FromCurrent = 0,  ///< a move starts wherever the object is
    BetweenEnds = 1,
};

/// Moves an object forward to one marker, or back to another, along the scene's easing curve.
class PointMover : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PointMover>& type);

    engine::Ref<engine::Transform> PointA;  ///< without one, a back move in `FromCurrent` stays in place
    engine::Ref<engine::Transform> PointB;
    engine::Ref<SceneAnchor> Anchor;
    float ForwardDuration = 1;
    float BackDuration = -1;               ///< negative: as long as forward
    engine::Ref<engine::Transform> Moved;  ///< default: this object
    PointMoveMode Mode = PointMoveMode::FromCurrent;
    bool ReportsMoves = true;

    bool MovingForward = false;
    bool MovingBack = false;
    float MoveStartTime = 0;
    engine::Vector3 StartPosition;
    engine::Ref<MechanismSound> Sound;

    void StartMove();
    void StartBack();
    void StartMoveWithWarning();
    void Return() { StartBack(); }
    // The same, with a wait until it has arrived.
    engine::Routine MoveForward();
    engine::Routine MoveBack();
    // These report even without `ReportsMoves`.
    void SnapToA() { SnapTo(*PointA); }
    void SnapToB() { SnapTo(*PointB); }

    /// The progress, 0 to 1, of a move in the running direction that began at `startTime`.
    float ProgressSince(float startTime) const;
    /// Near the end of the way this also sounds the arrival pulse.
    engine::Vector3 PositionAt(bool forward, float progress);

    void Awake() override;
    void Update() override;
    void OnDrawGizmos() override;

private:
    float Duration(bool forward) const { return forward ? ForwardDuration : BackDuration; }
    void Begin(bool forward);
    void Finish();
    engine::Routine WaitWhile(const bool& moving);
    void SnapTo(const engine::Transform& end);
    void UpdateSound();
};

}  // namespace game
