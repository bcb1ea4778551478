#pragma once

#include <vector>

#include "game/flow/triggers/TriggerBase.h"

namespace engine {
class Collider;
}

namespace game {

class CloneAnimator;
class Rotator;
class ViewSwitch;

/// Minds a level that turns as a whole: stops the player while it turns or faces away, and starts a clone's animation
/// each time it comes to rest.
class HandleIdleTrigger : public TriggerBase {
public:
    static void Describe(engine::TypeBuilder<HandleIdleTrigger>& type);

    engine::Ref<engine::Component> Root;  ///< the rotator and the colliders are at or below it
    bool Armed = false;                   ///< whether it stops the player
    std::vector<engine::Ref<CloneAnimator>> Clones;
    engine::Ref<game::ViewSwitch> ViewSwitch;  ///< optional: the side that its `FindPlayerVariant` last found

    engine::Ref<game::Rotator> Rotator;
    std::vector<engine::Ref<engine::Collider>> Colliders;
    bool PlayerStopped = false;
    bool CollidersLocked = true;
    bool CloneStarted = false;

    void Arm() { Armed = true; }
    void Disarm() { Armed = false; }
    void LockColliders() { SetCollidersLocked(true); }
    void UnlockColliders() { SetCollidersLocked(false); }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetCollidersLocked(bool locked);
    void StopPlayer(const char* reason, const engine::Object& context);
    CloneAnimator& ChooseClone() const;
};

}  // namespace game
