/*
 * On Awake, or when EnsureManager is called, instantiates the audio manager's prefab if the search
 * finds no manager. Repeated calls add no second one once the first can be found.
 */
#include "game/presentation/sound/AudioManagerBootstrap.h"

#include "engine/Scripting.h"
#include "engine/audio/AudioManager.h"
#include "engine/scene/content/Resources.h"

namespace game {

using namespace engine;

void AudioManagerBootstrap::Describe(TypeBuilder<AudioManagerBootstrap>& type) {
    type.Base<Behaviour>();
    type.Field("ManagerPrefabPath", &AudioManagerBootstrap::ManagerPrefabPath);
    type.Method("EnsureManager", &AudioManagerBootstrap::EnsureManager);
}

Ref<AudioManager> AudioManagerBootstrap::FindExisting() {
    // Inactive managers count too, or a disabled one would get a double. Those hidden in the
    // hierarchy are passed over.
    for (const Ref<AudioManager>& manager : Scene::FindObjectsOfType<AudioManager>(Search::IncludeInactive)) {
        if (manager->GetGameObject().GetHideFlags() != HideFlags::HideInHierarchy) return manager;
    }
    return nullptr;
}

void AudioManagerBootstrap::EnsureManager() {
    if (ManagerPrefabPath.empty() || FindExisting()) return;
    if (const Ref<GameObject> prefab = Resources::Load<GameObject>(ManagerPrefabPath)) Scene::Instantiate(prefab);
}

}  // namespace game
