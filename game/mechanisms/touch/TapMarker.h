#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class NavBrushComponent;

/// Shows where the player has been sent, and stays on that brush when it moves.
class TapMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TapMarker>& type);

    static constexpr std::string_view kSoundEvent = "TapMarker";

    engine::Ref<engine::ParticleSystem> SurfaceEffect;
    engine::Ref<engine::ParticleSystem> ScreenEffect;
    engine::Ref<engine::Transform> ScreenEffectAnchor;  ///< kept over the brush, in front of all geometry
    float SurfaceOffset = 0.1f;                         ///< towards the camera
    engine::Ref<NavBrushComponent> Brush;

    void ShowAt(engine::Ref<NavBrushComponent> brush);
    void Place();
    void Hide();

    void LateUpdate() override;
};

}  // namespace game
