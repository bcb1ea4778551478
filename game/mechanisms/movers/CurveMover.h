#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class MechanismSound;
class PoweredLoopSound;
class SceneAnchor;

/// Holds an object between two markers, by the level of a link in a powered chain.
class CurveMover : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CurveMover>& type);

    engine::Ref<PoweredLoopSound> Driver;
    engine::Ref<engine::Transform> From;
    engine::Ref<engine::Transform> To;
    engine::Ref<engine::Transform> Moved;
    engine::Ref<SceneAnchor> Anchor;
    bool ReportsAtEnds = false;  ///< have the level relinked each time it reaches an end

    bool AtEnd = true;
    engine::Ref<MechanismSound> Sound;
    float LastValue = 0;

    void Start() override;
    void Update() override;
};

}  // namespace game
