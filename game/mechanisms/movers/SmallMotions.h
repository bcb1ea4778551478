#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
}

namespace game {

/// Turns an object for ever. A "frame" here is a sixtieth of a second, whatever the frame rate.
class ConstantSpinner : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ConstantSpinner>& type);

    engine::Ref<engine::Transform> Target;  ///< default: this object
    engine::Vector3 EulerPerFrame;          ///< about its own axes
    bool AroundAxis = false;                ///< use the two below instead
    engine::Vector3 Axis;                   ///< in the world
    float DegreesPerFrame = 0;

    void Start() override;
    void Update() override;
};

/// Sets the time of a clip from the world x of the object that plays it.
class AnimationScrubber : public engine::Behaviour {
public:
    static constexpr const char* kClip = "Scrub";

    static void Describe(engine::TypeBuilder<AnimationScrubber>& type);

    std::vector<engine::Ref<engine::Animation>> Animations;
    float TimePerUnit = 0.1f;

    void Update() override;
};

/// A trigger volume that pushes a dragged piece along the line of sight, where the move cannot be seen.
class DirectionVector : public engine::Behaviour {
public:
    static constexpr engine::Vector3 Direction{1, -1, 1};

    static void Describe(engine::TypeBuilder<DirectionVector>& type);

    float Distance = 0;

    static engine::Vector3 Offset(float length) { return Direction * length; }
    static void LogMarker();

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
