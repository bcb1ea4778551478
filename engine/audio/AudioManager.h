#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioComponent;

/// The top of the hierarchy of audio components. Its object survives scene loads; a second one removes itself.
class AudioManager final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioManager>& type);
    /// Null when there is none.
    static Ref<AudioManager> get_Instance();

    /// Takes in the components of a scene that name no group, so that muting reaches them.
    Ref<AudioComponent> DefaultGroup;

    /// The first one below the manager on an object of that name, or null.
    Ref<AudioComponent> GetComponentByName(std::string_view objectName) const;

    void Awake() override;
};

/// Marks where the player hears from. Sounds are not placed in space, so only the master volume has an effect.
class AudioListener final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    /// Scales everything that is heard, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace engine
