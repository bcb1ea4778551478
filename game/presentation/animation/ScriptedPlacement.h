#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class AnimationClip;
}  // namespace engine

namespace game {

class PhotoModeController;

/// Puts the photo overlay's four guide lines on the thirds of the picture, and slides the level two when its format
/// changes.
class ScriptedPlacement : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ScriptedPlacement>& type);

    // Any of the four may be unset.
    engine::Ref<engine::Component> Top;
    engine::Ref<engine::Component> Bottom;
    engine::Ref<engine::Component> Left;
    engine::Ref<engine::Component> Right;
    float ThirdWidth = 0;
    float ThirdHeight = 0;
    engine::Ref<PhotoModeController> FormatSource;
    engine::Vector3 TopFullScreen;
    engine::Vector3 BottomFullScreen;
    engine::Vector3 TopSquare;
    engine::Vector3 BottomSquare;
    float Blend = 1;  ///< how far the change to the current format has come; Clip runs it from 0 to 1
    engine::Ref<engine::AnimationClip> Clip;

    void PlayTransition();

    void Start() override;
    void Update() override;

private:
    void Slide(engine::Ref<engine::Component> line, engine::Vector3 fullScreen, engine::Vector3 square) const;
};

}  // namespace game
