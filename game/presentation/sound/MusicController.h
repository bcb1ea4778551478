#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class AudioComponent;
}

namespace game {

/// Music for a level that builds it up by script: an opening, two layers and an ending.
class MusicController : public engine::Behaviour {
public:
    /// The entries of `MusicEvents`.
    enum Cue { LayerTwoBass, Intro, Outro, Drone, LayerOne, LayerTwoMelody, Spare };
    static constexpr std::array<std::string_view, 7> MusicEvents{
        "SuiteBass", "SuiteIntro", "SuiteOutro", "SuiteDrone", "SuiteChords", "SuiteMelody", "SuiteCoda"};

    static void Describe(engine::TypeBuilder<MusicController>& type);

    // The sounds of the first layer, and of the second's two events.
    engine::Ref<engine::AudioComponent> ComponentA;
    engine::Ref<engine::AudioComponent> ComponentB;
    engine::Ref<engine::AudioComponent> ComponentC;
    engine::Ref<engine::GameObject> Target;
    bool LayerOneOn = false;
    bool LayerTwoOn = false;

    void PlayIntro();
    void PlayOutro();
    void StartLayerOne();
    void StopLayerOne();
    void StartLayerTwo();
    /// Without a fade.
    void StartLayerTwoNow();
    void StopLayerTwo();
    /// Both layers start after a pause, and swell slowly.
    void ScheduleFadeIn();
    void StopAllEvents();
    void UpdateParameters();
    void FindComponents();

    void Start() override;
    void Update() override { UpdateParameters(); }

private:
    void Play(std::initializer_list<Cue> cues) const;
    void StopAll(std::initializer_list<Cue> cues) const;
    void SendParameter(Cue cue) const;
};

}  // namespace game
