#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct MeshShape;

/// A flat convex polygon, clockwise from outside.
using Face = std::vector<Vector3>;

/// The faces of one shape at its size, about the origin.
std::vector<Face> FacesOf(const MeshShape& shape);
/// Zero for a face without area.
Vector3 NormalOf(const Face& face);

}  // namespace engine
