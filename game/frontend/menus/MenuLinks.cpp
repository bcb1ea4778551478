/*
 * Gives menu objects actions that load a scene by name, load a level through the registry, or open
 * a web page.
 */
#include "game/frontend/menus/MenuLinks.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/TextMesh.h"
#include "engine/scene/content/Project.h"
#include "game/flow/level/LevelRegistry.h"

namespace game {

using namespace engine;

void LevelLoadButton::Describe(TypeBuilder<LevelLoadButton>& type) {
    type.Base<Behaviour>();
    type.Field("SceneName", &LevelLoadButton::SceneName);
    type.Field("LevelId", &LevelLoadButton::LevelId);
    type.State("IsLoading", &LevelLoadButton::IsLoading);
    type.Method("LoadScene", &LevelLoadButton::LoadScene);
    type.Method("LoadLevel", &LevelLoadButton::LoadLevel);
}

void LevelLoadButton::LoadScene() {
    // Nothing here sets the flag back, so further calls on this button are ignored.
    if (IsLoading) return;
    IsLoading = true;
    if (SceneName.empty()) {
        // The caption's text is stored in SceneName, where later readers find it too.
        if (const Ref<TextMesh> caption = GetComponentInChildren<TextMesh>()) SceneName = caption->Text;
    }
    Log::Info(Format("Loading the scene {}", SceneName), this);
    Scene::Load(SceneName);
}

void LevelLoadButton::LoadLevel() {
    if (LevelId != game::LevelId::None) LevelRegistry::get_Instance().LoadLevel(LevelId);
}

void UrlLink::Describe(TypeBuilder<UrlLink>& type) {
    type.Base<Behaviour>();
    type.Field("Url", &UrlLink::Url);
    type.Method("Open", &UrlLink::Open);
}

// Serves as the default of Url, so the setting is looked up when a link is constructed.
std::string UrlLink::HomePage() { return Project::Get().Setting("HomePage"); }

void UrlLink::Open() { Application::OpenUrl(Url); }

}  // namespace game
