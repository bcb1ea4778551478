#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

/// What the components that fade a sound's parameter share: an even move to `TargetValue`, within 0 to 1.
class ParameterFade : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ParameterFade>& type);

    float TargetValue = 1;
    float Duration = 4;  ///< seconds

    bool Fading = false;
    float FadeStart = 0;
    float FromValue = 0;

    virtual void StartFade() = 0;
    void Fade() { StartFade(); }
    engine::Routine FadeAndWait();

protected:
    void BeginFrom(float value);
    /// The value for this frame. The last one clears `Fading`.
    float Advance();
};

/// Swells or thins the level's music.
class AudioParameterFade : public ParameterFade {
public:
    static void Describe(engine::TypeBuilder<AudioParameterFade>& type);
    /// The music parameter, which all fades share and which outlasts the scene.
    static float& CurrentValue();

    std::string EventName;
    engine::Ref<engine::GameObject> TargetObject;

    void StartFade() override;

    void Start() override;
    void Update() override;

private:
    void Send(float value);
};

/// Stacks up to four layers of one sound, and fades them out together.
class LayeredSoundStack : public ParameterFade {
public:
    static constexpr int kMostLayers = 4;

    static void Describe(engine::TypeBuilder<LayeredSoundStack>& type);

    std::string BaseEvent = "Chorus";  ///< the layers are this with 1 to 4 after it
    float CurrentValue = 0;

    int LayerCount = 0;
    engine::Ref<engine::GameObject> Target;

    void AddLayer();
    void RemoveLayer();
    /// Leaves `LayerCount` as it is.
    void StopAllLayers();
    /// The fade ends by stopping every layer. A skipped one does nothing.
    void StartFade() override;

    void Start() override;
    void Update() override;

private:
    std::string LayerEvent(int layer) const { return BaseEvent + std::to_string(layer); }
};

}  // namespace game
