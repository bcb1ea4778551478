#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

/// Rolls some objects by how far another is seen to the left or right of the screen's middle.
class ScreenXRotation : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ScreenXRotation>& type);

    engine::Ref<engine::Transform> Source;
    float MinDistance = 0;  ///< pixels
    float MaxDistance = 0;
    float AngleAtMin = 0;
    float AngleAtMax = 0;
    std::vector<engine::Ref<engine::Transform>> Targets;

    void Update() override;
};

/// Scales an object by how far it is seen above or below the screen's middle.
class ScreenHeightScaler : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ScreenHeightScaler>& type);

    engine::Ref<engine::Transform> Target;
    float MinDistance = 0;  ///< pixels
    float MaxDistance = 0;
    float ScaleAtMin = 0;
    float ScaleAtMax = 0;

    void Update() override;
};

/// Shifts its object as the camera pans away from its parent, so that it seems nearer or farther.
class CameraParallax : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CameraParallax>& type);

    float Strength = 0;  ///< given in thousandths; a plain factor once it has started
    bool ParallaxX = true;
    bool ParallaxY = true;

    engine::Vector3 BaseLocalPosition;
    float StrengthX = 0;
    float StrengthY = 0;
    engine::Vector3 Offset;

    void Start() override;
    void Update() override;
};

}  // namespace game
