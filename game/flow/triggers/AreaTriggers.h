#pragma once

#include <string>
#include <vector>

#include "game/flow/sequences/ActionSequence.h"
#include "game/flow/triggers/TriggerBase.h"

namespace game {

/// Runs its sequence when a tracked transform enters the bounds of its collider. With none given, it tracks the player.
class AreaTrigger : public TriggerBase {
public:
    static constexpr const char* GizmoIcon = "Trigger";

    static void Describe(engine::TypeBuilder<AreaTrigger>& type);

    ActionSequence Sequence;
    engine::Ref<engine::Transform> Tracked;
    std::vector<engine::Ref<engine::Transform>> Others;
    bool IsTriggered = false;
    bool Rearms = false;  ///< it can fire again once everyone has left

    bool get_IsTriggered() const { return IsTriggered; }
    /// Fires it from a script.
    void Trigger();

    void OnTriggered() override { Trigger(); }
    virtual void OnFiredFirst() {}
    virtual void OnFiredSecond() {}

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;
};

/// An area that also sets a flag of another component when it is entered.
class LinkedFlagAreaTrigger : public AreaTrigger {
public:
    static void Describe(engine::TypeBuilder<LinkedFlagAreaTrigger>& type);

    engine::Ref<engine::Component> Linked;  ///< written "Object:Type"
    std::string Flag = "enabled";           ///< the name of one of its flags

    void OnTriggered() override;
};

/// Notes whether a transform is within the bounds of its collider, and tells a subclass of each entry.
class ColliderEnterTrigger : public TriggerBase {
public:
    static void Describe(engine::TypeBuilder<ColliderEnterTrigger>& type);

    engine::Ref<engine::Transform> Tracked;
    bool Inside = false;

    void OnTriggered() override;
    virtual void OnEnteredFirst() {}
    virtual void OnEnteredSecond() {}

    void Update() override;
};

}  // namespace game
