#include "game/flow/level/SceneLoader.h"

#include "engine/Scripting.h"
#include "engine/scene/content/Resources.h"
#include "game/flow/level/LevelRegistry.h"

namespace game {

using namespace engine;

namespace {

struct PendingLoad {
    std::string scene;
};

}  // namespace

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type) { type.Base<Behaviour>(); }

std::string& SceneLoader::PendingScene() { return Slot<PendingLoad>().scene; }

void SceneLoader::Start() {
    Resources::UnloadUnusedAssets();
    if (PendingScene().empty()) {
        Log::Warning("No scene is waiting to be loaded", this);
        return;
    }
    StartCoroutine(LoadPendingScene());
}

Routine SceneLoader::LoadPendingScene() {
    Scene::Load(PendingScene());
    co_yield NextFrame;

    // Still here, so the load failed. The player has no way out of this scene, and may be sent here at every launch.
    const std::string& menu = LevelRegistry::GetSceneName(kChapterOneMenu);
    if (PendingScene() == menu) co_return;
    Log::Warning(Format("Going to {} because {} did not load", menu, PendingScene()));
    Scene::Load(menu);
}

}  // namespace game
