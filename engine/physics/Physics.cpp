/*
 * Casts a ray against each registered collider on the chosen layers and sorts the hits by
 * distance; the single cast takes the first of them, so it costs as much as the full one.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    PhysicsWorld::Get().Colliders().ForEach([&](Collider& collider) {
        if (!layers.Contains(collider.GetGameObject().GetLayer())) return;
        if (const std::optional<RaycastHit> hit = collider.Raycast(ray, maxDistance)) hits.push_back(*hit);
    });
    // Hits at equal distances stay in the order of the collider list.
    std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

}  // namespace engine::Physics
