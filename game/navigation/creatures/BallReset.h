#pragma once

#include <string_view>

#include "game/flow/activation/ActivatableTarget.h"

namespace engine {
class SphereCollider;
}  // namespace engine

namespace game {

/// A hanging ball that drops on a tap, and is back a while after it has splashed into the marked object.
class BallReset : public ActivatableTarget {
public:
    static void Describe(engine::TypeBuilder<BallReset>& type);

    static constexpr std::string_view kMarkedObjectName = "BallCatcher";

    engine::Vector3 StartPosition;
    engine::Ref<engine::GameObject> Ball;  ///< the marked object, which has a TapEffectSpawner
    engine::Ref<engine::SphereCollider> Collider;

    void ResetBall();
    void ScheduleReset();

    bool CanActivate() const override { return true; }
    void Activate(const TouchRecord& touch) override;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
