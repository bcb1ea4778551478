#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace game {

class CameraFocusPoint;

/// A point of a level from which it can be resumed. Its object's name is saved, and may hold neither ':' nor '='.
class Checkpoint : public engine::Behaviour {
public:
    static constexpr const char* GizmoIcon = "Checkpoint";

    static void Describe(engine::TypeBuilder<Checkpoint>& type);

    ActionSequence RestoreSequence;  ///< takes the level from the group's previous checkpoint to this one
    engine::Ref<CameraFocusPoint> FocusPoint;
    bool RunStartActions = true;  ///< a restore to here also runs the store's `StartActions`

    bool IsRestored = false;
    bool IsReached = false;
    float Time = 0;  ///< seconds into the level at which it was reached

    bool get_IsReached() const { return IsReached; }
    float get_Time() const { return Time; }
    void set_Time(float seconds) { Time = seconds; }

    /// Saves, the first time.
    void Reach();
    /// Runs the restore sequence with its steps skipped, the first time.
    void FastForward();

    void Awake() override;
    void OnDrawGizmos() override;
};

}  // namespace game
