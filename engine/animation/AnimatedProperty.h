#pragma once

#include <memory>

#include "engine/math/Vector4.h"

namespace engine {

class Transform;
struct AnimationTrack;

/// Something of a scene object that a track moves, seen as up to four numbers.
class AnimatedProperty {
public:
    /// Throws an `Error` when the object has no such property. The object must outlive every call to the result.
    static std::unique_ptr<AnimatedProperty> Bind(Transform& target, const AnimationTrack& track);

    virtual ~AnimatedProperty() = default;

    /// The track's value, in the form that Mix and Write take.
    virtual Vector4 Evaluate(const AnimationTrack& track, float time) const = 0;
    virtual Vector4 Mix(Vector4 from, Vector4 to, float share) const { return Vector4::Lerp(from, to, share); }
    virtual void Write(Vector4 value) = 0;
};

}  // namespace engine
