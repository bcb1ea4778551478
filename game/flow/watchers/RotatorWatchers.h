#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace game {

class NavBrushComponent;
class Rotator;
class Walker;

/// Runs its sequence once, when a rotator reaches its upper limit.
class RotatorMaxTrigger : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorMaxTrigger>& type);

    engine::Ref<Rotator> Watched;
    bool Fired = false;
    ActionSequence Sequence;

    virtual void Fire();

    void Update() override;
};

/// A combination lock: runs its sequence once, when every rotator shows its angle.
class AngleSetTrigger : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AngleSetTrigger>& type);

    std::vector<engine::Ref<Rotator>> Rotators;
    std::vector<float> TargetAngles;  ///< degrees, one for each rotator
    bool Done = false;
    ActionSequence Sequence;

    void Update() override;
};

/// Three rotators that get in each other's way: B cannot be turned while A or C is, nor A while B is. B shows one set
/// of brushes when turned and another when not, and stays put while the walker is on either.
class RotatorTriadInterlock : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorTriadInterlock>& type);

    engine::Ref<Rotator> RotatorA;
    engine::Ref<Rotator> RotatorB;
    engine::Ref<Rotator> RotatorC;
    engine::Ref<game::Walker> Walker;
    std::vector<engine::Ref<NavBrushComponent>> BrushesX;  ///< shown while B is turned
    std::vector<engine::Ref<NavBrushComponent>> BrushesY;
    ActionSequence Sequence;
    bool XShown = true;

    void Fire() { RunSequence(); }
    virtual void RunSequence();

    void Update() override;

private:
    void ShowBrushes(bool showX);
};

}  // namespace game
