#pragma once

#include "engine/scene/Behaviour.h"
#include "game/mechanisms/rotation/MechanismOccupancyCheck.h"

namespace game {

/// A part of the level that a handle drives: idle, dragging, then settling. It raises no events; others poll it.
class DraggableMechanism : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DraggableMechanism>& type);

    bool CheckOccupancy = true;  ///< refuse to be grabbed under the player
    MechanismOccupancyCheck Occupancy;
    bool Interactable = true;

    bool IsSettling = false;
    bool IsDragging = false;

    bool get_IsDragging() const { return IsDragging; }
    bool get_IsSettling() const { return IsSettling; }
    bool get_IsIdle() const { return !IsDragging && !IsSettling; }

    /// Opens a move report, which stays open until `Settle`.
    virtual void BeginDrag();
    virtual void EndDrag();
    virtual void Settle();
    virtual void SetValue(float value) = 0;

    void InitOccupancy();
    void EnableInteraction() { SetInteractable(true); }
    void DisableInteraction() { SetInteractable(false); }
    bool CanInteract() const;

private:
    void SetInteractable(bool interactable);
};

}  // namespace game
