#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class Renderer;
}  // namespace engine

namespace game {

/// Lets a script move objects under another parent.
class ObjectReparenter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ObjectReparenter>& type);

    engine::Ref<engine::Transform> NewParent;
    std::vector<engine::Ref<engine::Transform>> Objects;
    bool ResetPosition = false;
    bool ResetRotation = false;

    void Reparent();
};

/// Lines its object up with the world's axes at the start.
class RotationReset : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotationReset>& type);

    void Start() override;
};

/// Shows what is at and below its object only while that faces a direction.
class FacingVisibility : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<FacingVisibility>& type);

    engine::Vector3 Direction{-1, 0, -1};

    std::vector<engine::Ref<engine::Renderer>> Renderers;

    void Start() override;
    void Update() override;
};

/// Spins its object, and darkens a renderer briefly at every eighth of a turn.
class SpinBlinker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SpinBlinker>& type);

    float Angle = 0;
    float Step = 5;  ///< degrees a frame
    engine::Ref<engine::Renderer> Blinking;

    void Update() override;
};

/// Plays the clip "Begin" and slowly fades from it to the clip "Continue".
class ClipCrossFader : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ClipCrossFader>& type);

    engine::Ref<engine::Animation> Clips;

    void Play();
};

}  // namespace game
