#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class RotatorSound;

/// Lets a clip's events and engine messages play a sound by its name.
class SoundEventRelay : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SoundEventRelay>& type);

    void PlaySound(const std::string& name);
};

/// Lets a script choose a variant of a sound.
class AudioSwitchEmitter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AudioSwitchEmitter>& type);

    std::string EventName;
    std::string Selection;
    engine::Ref<engine::GameObject> Target;  ///< default: the level controller's object

    void Emit();

    void Start() override;
};

/// Lets a script silence the level.
class LevelSoundStopper : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LevelSoundStopper>& type);

    engine::Ref<game::RotatorSound> RotatorSound;

    void StopLevelSound();

    void Start() override;
};

}  // namespace game
