#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class TrackHandle;

/// Scales one object by how far another has moved in some direction.
class ProjectionScaler : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ProjectionScaler>& type);

    engine::Vector3 Direction;
    float Offset = 0;  ///< where along `Direction` the target has its own size
    engine::Ref<engine::Transform> Source;
    engine::Ref<engine::Transform> Target;
    float Factor = 0;  ///< growth per unit

    engine::Vector3 BaseScale;

    void Start() override;
    void Update() override;
};

/// Tells whether a track has come to rest exactly on it.
class TrackPositionSensor : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TrackPositionSensor>& type);

    engine::Ref<TrackHandle> Track;

    bool IsActive = false;

    void Update() override;
};

/// Keeps an object active only while its top is turned roughly toward the viewer.
class UprightActivator : public engine::Behaviour {
public:
    static constexpr engine::Vector3 Reference{0, 1, -1};

    static void Describe(engine::TypeBuilder<UprightActivator>& type);

    engine::Ref<engine::GameObject> Target;

    void Update() override;
};

}  // namespace game
