#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/support/DampedValue.h"

namespace engine {
class Camera;
}

namespace game {

/// Eases an object down so that it stays below the lower of two references. It never raises it.
class HeightFollower : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HeightFollower>& type);

    engine::Ref<engine::Transform> Follower;
    engine::Ref<engine::Transform> ReferenceA;
    engine::Ref<engine::Camera> TapCamera;
    engine::Ref<engine::Transform> Attached;  ///< `BeginFollowReference` hands it to the player
    engine::Ref<engine::Transform> ReferenceB;
    bool Active = false;
    bool SnapNext = false;
    DampedValue Smoother;

    void BeginFollowPlayer();
    /// Leaves `Active` as it is.
    void BeginFollowReference();
    void Stop() { Active = false; }
    void SetReference(engine::Ref<engine::Transform> reference, float fallTime);
    /// Which camera the player's taps are seen through.
    void UseOwnCamera();
    void UseMainCamera();

    void Update() override;
};

/// Makes its object the second reference of a `HeightFollower` when it starts.
class HeightFollowerLink : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HeightFollowerLink>& type);

    engine::Ref<HeightFollower> Target;
    float FallTime = 0;

    void Start() override;
};

}  // namespace game
