/*
 * Each frame checks the object's height and, once it is below KillHeight, moves it near
 * RespawnPoint, with x and z each shifted by -2 to 1.
 */
#include "game/presentation/effects/Respawner.h"

#include "engine/Scripting.h"
#include "engine/physics/Rigidbody.h"

namespace game {

using namespace engine;

void Respawner::Describe(TypeBuilder<Respawner>& type) {
    type.Base<Behaviour>();
    type.Field("KillHeight", &Respawner::KillHeight);
    type.State("RespawnPoint", &Respawner::RespawnPoint);
}

void Respawner::Update() {
    if (GetTransform().Position().y >= KillHeight) return;
    constexpr int kScatter = 2;  // whole units; the upper end is never drawn
    const auto scatter = [] { return static_cast<float>(Random::Range(-kScatter, kScatter)); };
    GetTransform().SetPosition(RespawnPoint + Vector3{scatter(), 0, scatter()});
    // Without this the object would keep its falling speed after the move.
    GetComponent<Rigidbody>()->Velocity = Vector3::Zero();
}

}  // namespace game
