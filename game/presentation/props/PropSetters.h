#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class UISprite;

/// Moves an object to another layer on cue.
class LayerSetter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LayerSetter>& type);

    engine::Ref<engine::GameObject> TargetObject;
    std::string LayerName;

    void ApplyLayer();
};

/// Two local rotations for its object, as Euler angles; all the presets of a scene can be switched together.
class EulerAnglesPreset : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<EulerAnglesPreset>& type);

    /// On every active object.
    static void ApplyAllA();
    static void ApplyAllB();

    engine::Vector3 PresetA;
    engine::Vector3 PresetB;

    void ApplyA() { GetTransform().SetLocalEulerAngles(PresetA); }
    void ApplyB() { GetTransform().SetLocalEulerAngles(PresetB); }
};

/// Switches two sprites, either of which may be unset, between two pairs of frames.
class UISpriteRefresher : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<UISpriteRefresher>& type);

    std::string FrameA1;
    std::string FrameA2;
    std::string FrameB1;
    std::string FrameB2;
    engine::Ref<UISprite> FirstSprite;
    engine::Ref<UISprite> SecondSprite;

    void ShowFramesA();
    void ShowFramesB();
};

/// Only marks its object.
class EmptyMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<EmptyMarker>& type);
};

}  // namespace game
