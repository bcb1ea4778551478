#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class AudioManager;
}

namespace game {

/// Makes the audio manager from its prefab, unless an earlier scene has.
class AudioManagerBootstrap : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AudioManagerBootstrap>& type);
    static engine::Ref<engine::AudioManager> FindExisting();

    std::string ManagerPrefabPath;  ///< without that prefab, the game is silent

    void EnsureManager();

    void Awake() override { EnsureManager(); }
};

}  // namespace game
