/*
 * Keeps the one live manager and the master volume in slots of the running engine.
 */
#include "engine/audio/AudioManager.h"

#include "engine/Scripting.h"
#include "engine/audio/AudioComponent.h"

namespace engine {
namespace {

struct LiveManager {
    Ref<AudioManager> instance;
};

struct MasterVolume {
    float value = 1;
};

}  // namespace

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Base<Behaviour>();
    type.Field("DefaultGroup", &AudioManager::DefaultGroup);
}

Ref<AudioManager> AudioManager::get_Instance() { return Slot<LiveManager>().instance; }

void AudioManager::Awake() {
    // A newcomer leaves before it claims the slot or is kept through scene loads, so the first
    // manager stays the one that `get_Instance` returns.
    if (get_Instance()) {
        Scene::DestroyImmediate(GetGameObject());
        return;
    }
    Slot<LiveManager>().instance = this;
    Scene::DontDestroyOnLoad(GetGameObject());
}

Ref<AudioComponent> AudioManager::GetComponentByName(std::string_view objectName) const {
    for (const Ref<AudioComponent>& component : GetComponentsInChildren<AudioComponent>(Search::IncludeInactive)) {
        if (component->GetName() == objectName) return component;
    }
    return nullptr;
}

void AudioListener::Describe(TypeBuilder<AudioListener>& type) { type.Base<Behaviour>(); }

float AudioListener::Volume() { return Slot<MasterVolume>().value; }
// `AudioInstance` reads this at each tuning, so a change reaches sounds already playing; 1.5 is
// kept as 1.
void AudioListener::SetVolume(float volume) { Slot<MasterVolume>().value = Mathf::Clamp01(volume); }

}  // namespace engine
