#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class DraggableMechanism;
class TouchTarget;

/// Hands one piece to whichever of three mechanisms moves, and switches the handles of the other two off meanwhile.
class IdleHandleAttachment : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<IdleHandleAttachment>& type);

    engine::Ref<DraggableMechanism> MechanismA;
    engine::Ref<DraggableMechanism> MechanismB;
    engine::Ref<DraggableMechanism> MechanismC;
    engine::Ref<engine::Transform> Piece;  ///< stays with the last mechanism that moved
    std::vector<engine::Ref<TouchTarget>> HandlesA;
    std::vector<engine::Ref<TouchTarget>> HandlesB;
    std::vector<engine::Ref<TouchTarget>> HandlesC;

    void Update() override;

private:
    /// Null while all three rest.
    engine::Ref<DraggableMechanism> FirstMoving() const;
};

}  // namespace game
