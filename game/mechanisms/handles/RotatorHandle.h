#pragma once

#include "game/mechanisms/handles/DragHandle.h"

namespace game {

class Rotator;

/// The base of the handles that turn a rotator.
class RotatorHandle : public DragHandle {
public:
    static void Describe(engine::TypeBuilder<RotatorHandle>& type);

    engine::Ref<game::Rotator> Rotator;  ///< default: the one on this object

    float get_RotatorAngle() const;

    engine::Ref<engine::GameObject> GetMovingObject() const override;
    void EndDrag() override;

    void Awake() override;
    void Update() override;

protected:
    bool OpensMoveReport() const override { return false; }
    /// Once the rotator is where a late grab's finger wants it, its release speed is measured from there.
    void FinishCatchUp();
};

}  // namespace game
