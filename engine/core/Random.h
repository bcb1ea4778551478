#pragma once

#include "engine/math/Vector3.h"

/// The engine's seeded generator: the only source of chance, and the same on every machine.
namespace engine::Random {

/// In [0, 1).
float Value();
/// From `low` to `high`.
float Range(float low, float high);
/// From `low` up to but not including `high`; `low` when the range is empty.
int Range(int low, int high);
Vector3 InsideUnitSphere();

}  // namespace engine::Random
