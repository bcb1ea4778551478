#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/content/Project.h"

/// Ray casts against the enabled colliders, triggers included, where their transforms are now. A ray does not hit a
/// collider that it starts inside.
namespace engine::Physics {

inline constexpr Vector3 kGravity{0, -9.81f, 0};
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                  LayerMask layers = kDefaultRaycastLayers);
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                   LayerMask layers = kDefaultRaycastLayers);

}  // namespace engine::Physics
