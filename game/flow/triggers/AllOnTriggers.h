#pragma once

#include <vector>

#include "game/flow/sequences/ActionSequence.h"
#include "game/flow/triggers/TriggerBase.h"

namespace game {

class ObjectSwapTrigger;
class PressureSwitch;

/// Runs its sequence once, when all of a list of things are on together. An empty list never fires.
class AllOnTrigger : public TriggerBase {
public:
    static void Describe(engine::TypeBuilder<AllOnTrigger>& type);

    ActionSequence Sequence;
    bool AutoCheck;  ///< checks every frame, not only when a script asks
    bool Fired = false;

    void Check();

    void OnTriggered() override;
    void Update() override;

protected:
    explicit AllOnTrigger(bool autoCheck) : AutoCheck(autoCheck) {}

    virtual bool AreAllOn() const = 0;
};

/// Waits for switches.
class AllSwitchesTrigger : public AllOnTrigger {
public:
    static void Describe(engine::TypeBuilder<AllSwitchesTrigger>& type);

    AllSwitchesTrigger() : AllOnTrigger(/*autoCheck=*/true) {}

    std::vector<engine::Ref<PressureSwitch>> Switches;

protected:
    bool AreAllOn() const override;
};

/// Waits for object swaps.
class AllSwapsTrigger : public AllOnTrigger {
public:
    static void Describe(engine::TypeBuilder<AllSwapsTrigger>& type);

    AllSwapsTrigger() : AllOnTrigger(/*autoCheck=*/false) {}

    std::vector<engine::Ref<ObjectSwapTrigger>> Swaps;

    /// Fires whatever the swaps say, unless it has already.
    void Fire();

protected:
    bool AreAllOn() const override;
};

}  // namespace game
