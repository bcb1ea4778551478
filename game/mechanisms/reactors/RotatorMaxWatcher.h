#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class NavBrushComponent;
class NpcWalker;
class Rotator;

/// Has a walker wait on a brush, and sends it on when asked to, provided that a rotator is at its upper limit.
class RotatorMaxWatcher : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorMaxWatcher>& type);

    engine::Ref<NpcWalker> Walker;
    engine::Ref<NavBrushComponent> NextBrush;
    engine::Ref<NavBrushComponent> HoldBrush;
    engine::Ref<game::Rotator> Rotator;             ///< optional
    engine::Ref<engine::ParticleSystem> Particles;  ///< optional
    bool IgnoreRotator = false;

    bool IsReady() const;
    void IgnoreRotatorOn() { IgnoreRotator = true; }
    void IgnoreRotatorOff() { IgnoreRotator = false; }
    /// Holds it wherever it is, and no longer on `HoldBrush`.
    void HoldWalker();
    engine::Routine ReleaseWalker();

    void Start() override;

private:
    engine::Routine KeepFreeWhileLeaving();
};

}  // namespace game
