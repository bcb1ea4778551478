#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Drops a physics object back in from above once it has fallen out of the level.
class Respawner : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Respawner>& type);

    float KillHeight = -10;
    engine::Vector3 RespawnPoint;

    void Start() override { RespawnPoint = {-1, 9.5f, -0.5f}; }
    void Update() override;
};

}  // namespace game
