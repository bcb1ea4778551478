#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector4.h"
#include "engine/scene/content/Asset.h"

namespace engine {

/// The curves that move one property of one object.
struct AnimationTrack {
    static constexpr std::string_view kPosition = "position";
    static constexpr std::string_view kRotation = "rotation";
    static constexpr std::string_view kScale = "scale";
    static constexpr std::string_view kActive = "active";

    std::string path;      ///< below the animated object; empty for that object
    std::string property;  ///< "position", "Bobbing.Period", "material._Glow" ...
    bool isScalar = true;
    std::array<AnimationCurve, 4> parts;  ///< x, y, z, w or r, g, b, a; a scalar has only the first

    /// Parts without a curve keep their value in `base`.
    Vector4 Evaluate(float time, Vector4 base) const;
};

/// A call by name that a clip makes on its object when it passes a time.
struct AnimationEvent {
    float time = 0;
    std::string method;
    std::optional<std::string> text;
};

/// Keyframes for a hierarchy of objects. docs/content/animation.md gives the format.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    float Length = 0;  ///< seconds
    engine::WrapMode WrapMode = engine::WrapMode::Default;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;  ///< in order of time
};

}  // namespace engine
