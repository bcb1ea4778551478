#pragma once

#include <string_view>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace game {

/// Holds an easing curve that a scene's moving parts share. They find it by its object's name.
class SceneAnchor : public engine::Behaviour {
public:
    static constexpr std::string_view kMoveEasing = "MoveEasing";  ///< movers, scalers, rotators and walkers
    static constexpr std::string_view kTurnEasing = "TurnEasing";  ///< scripted rotators
    static constexpr std::string_view kFadeEasing = "FadeEasing";  ///< material effects

    static void Describe(engine::TypeBuilder<SceneAnchor>& type);
    /// Sets `anchor`, unless it is set already, to the one on the object of that name; it stays null without one.
    static void FindIfUnset(engine::Ref<SceneAnchor>& anchor, std::string_view objectName);

    engine::AnimationCurve Curve;
};

}  // namespace game
