#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

/// Ray casts against the enabled colliders, triggers included, where their transforms are now. A layer mask has a bit
/// for each layer. A ray does not hit a collider that it starts inside.
namespace engine::Physics {

inline constexpr Vector3 kGravity{0, -9.81f, 0};
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                  int layerMask = kDefaultRaycastLayers);
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                   int layerMask = kDefaultRaycastLayers);

}  // namespace engine::Physics
