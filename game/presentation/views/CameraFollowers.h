#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

namespace game {

class TapToWalk;

/// Keeps a second camera where it sees its own scenery as the main camera sees an anchor, and can have taps looked up
/// through it.
class TapCameraOverride : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TapCameraOverride>& type);

    engine::Ref<engine::Camera> OverrideCamera;
    engine::Ref<engine::Component> Anchor;

    void UseOverrideCamera();
    void UseMainCamera();

    void Update() override;
};

/// Has its camera pan and zoom with another.
class CameraClipSizeSetter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CameraClipSizeSetter>& type);

    engine::Ref<engine::Camera> SourceCamera;
    engine::Ref<engine::Transform> Target;  ///< takes the source's local position; default: this object

    engine::Ref<engine::Camera> OwnCamera;

    void Start() override;
    void Update() override;
};

/// Makes a camera see what the camera that taps are looked up through sees.
class CameraMirror : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CameraMirror>& type);

    engine::Ref<engine::Camera> MirrorCamera;
    engine::Ref<TapToWalk> PlayerTapToWalk;  ///< default: the player's

    void Update() override;
};

}  // namespace game
