#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {

// For fields that take any component as the source of a value. They look through the members that its type describes,
// its own before its bases', and throw `ArgumentError` when there is none of the kind.

/// Its first float.
float ReadFirstNumber(const engine::Component& source);
/// Its first two-dimensional vector, or its first two floats if those come sooner.
engine::Vector2 ReadFirstPair(const engine::Component& source);
/// The first flag of its running state; settings do not count.
bool ReadFirstStateFlag(const engine::Component& source);

}  // namespace game
