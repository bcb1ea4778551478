#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioManager;

/// A sound, or a group of the sounds below it. `Volume`, `Pitch` and `Mute` reach down the hierarchy.
class AudioComponent final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioComponent>& type);

    /// What an instance plays, all at once. A component without any plays those of its parent, at its own pitch.
    std::vector<AudioLayer> Layers;
    std::vector<AudioParameter> Parameters;
    float Volume = 1;
    float Pitch = 0;  ///< semitones
    bool Mute = false;
    bool Loop = false;
    float Beat = 0.5f;          ///< seconds; the unit of time of the layers' notes
    float FadeInTime = 0;       ///< seconds; taken when an instance starts
    float FadeOutTime = 0.15f;  ///< seconds; taken when an instance is stopped
    int MaxInstances = 4;       ///< on one object; one more stops the oldest
    std::string DefaultVariant;
    /// For a component outside the `AudioManager`'s hierarchy: the one in there that it counts as being below.
    std::string Group;

    /// The component on the nearest object above that has one, or else its `Group`; null at the top.
    Ref<AudioComponent> ParentComponent() const;
    /// With the groups above it taken in; 0 when any of them is muted.
    float EffectiveVolume() const;
    float EffectivePitch() const;
    const std::vector<AudioLayer>& EffectiveLayers() const;

private:
    Ref<AudioComponent> FindGroup(const AudioManager& manager) const;

    mutable Ref<AudioComponent> group_;
};

}  // namespace engine
