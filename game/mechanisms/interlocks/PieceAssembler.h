#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class DraggableMechanism;

/// A block of parts with four faces that turn, one at a time, each taking along the parts that lie in it just then.
class PieceAssembler : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PieceAssembler>& type);

    std::vector<engine::Ref<engine::Transform>> Parts;  ///< exactly on the grid
    engine::Ref<DraggableMechanism> MechanismA;         ///< turns the parts with the smallest world z
    engine::Ref<DraggableMechanism> MechanismB;         ///< the smallest x
    engine::Ref<DraggableMechanism> MechanismC;         ///< the largest y
    engine::Ref<DraggableMechanism> MechanismD;         ///< the smallest y
    engine::Ref<engine::Transform> Home;                ///< the parts' parent at rest

    bool PickedA = false;
    bool PickedB = false;
    bool PickedC = false;
    bool PickedD = false;

    void Update() override;

private:
    struct Face {
        DraggableMechanism& mechanism;
        bool& picked;
        engine::Vector3 outward;
    };

    std::array<Face, 4> Faces();
    void PickUp(const Face& face);
    void Rest();
};

}  // namespace game
