#pragma once

#include "engine/math/Vector3.h"

/// The timing that the movers share.
namespace game::Easing {

/// A move's sound gives its arrival pulse once the curve is above this.
constexpr float kPulseThreshold = 0.985f;

/// How far a move that began at `startTime` has come, 0 to 1. One without a duration is over at once.
float Progress(float startTime, float duration);
/// Interpolates by a curve's value, which may carry it past `to` but never back past `from`.
engine::Vector3 Overshoot(const engine::Vector3& from, const engine::Vector3& to, float eased);

}  // namespace game::Easing
