#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

namespace game {

/// Deactivates its object some seconds after it starts.
class DelayedDeactivator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DelayedDeactivator>& type);

    float Delay = 2;

    void Start() override { StartCoroutine(DeactivateLater()); }

private:
    engine::Routine DeactivateLater();
};

/// Activates other objects some seconds after it starts.
class DelayedActivator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DelayedActivator>& type);

    std::vector<engine::Ref<engine::GameObject>> Objects;
    float Delay = 2.5f;

    void Start() override { StartCoroutine(ActivateLater()); }

private:
    engine::Routine ActivateLater();
};

/// Gives its rigid body gravity, a push and a spin when it starts.
class ThrowBody : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ThrowBody>& type);

    engine::Vector3 Force;
    engine::Vector3 Torque;

    void Start() override;
    void OnDrawGizmos() override;
};

/// Turns its object to face a camera, and keeps its first child clear.
class FacingBillboard : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<FacingBillboard>& type);

    engine::Ref<engine::Camera> ViewCamera;  ///< default: the main camera

    void Start() override;
    void Update() override;
};

}  // namespace game
