#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class NavBrushComponent;
class PlayerCharacter;

/// Closes the way back, once, when the player steps toward a brush.
class PlayerNodeMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PlayerNodeMarker>& type);

    engine::Ref<NavBrushComponent> TargetBrush;
    engine::Ref<PlayerCharacter> Player;
    bool Acted = false;

    void Disarm() { Acted = true; }

    void Update() override;
    void OnDrawGizmos() override;
};

}  // namespace game
