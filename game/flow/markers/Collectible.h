#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Something to find, which is gone on later visits to the level.
class Collectible : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Collectible>& type);

    int Index = 0;  ///< among the level's collectible flags

    void MarkFound();

    void Start() override;
};

}  // namespace game
