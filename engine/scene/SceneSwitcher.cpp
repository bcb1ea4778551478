/*
 * Parses, plans and builds a scene's objects while the old scene still runs, and only then
 * destroys the old one and brings the new objects in. `Ask` leaves a name in a single slot, which
 * `SwitchIfAsked` empties, so a later request replaces an earlier one.
 */
#include "engine/scene/SceneSwitcher.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/content/Project.h"
#include "engine/scene/content/Resources.h"
#include "engine/scene/content/SceneBuilder.h"

namespace engine {

void SceneSwitcher::SwitchIfAsked() {
    if (!asked_ || Engine::Current().IsQuitRequested()) return;
    // The slot is emptied before loading, so a scene that fails is not tried again on the next
    // call, and a request made during the switch is kept.
    const std::string name = *std::exchange(asked_, std::nullopt);
    try {
        SwitchNow(name);
    } catch (const Error& error) {
        Log::Error(Format("Cannot load the scene {}: {}", name, error.what()));
    }
}

void SceneSwitcher::SwitchNow(const std::string& name, const std::vector<std::string>& extraPrefabs) {
    const std::string file = Format("scenes/{}.yaml", name);
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) throw ContentError(file + ": there is no such scene");
    const Node document = ParseYaml(*text, file);
    document.AllowOnly({"objects"});

    SceneBuilder builder;
    for (ObjectPlan& plan : PlanObjects(document.Require("objects"))) builder.Add(std::move(plan));
    for (const std::string& prefab : extraPrefabs) builder.Add(PlanPrefab("prefabs/" + prefab));
    const std::vector<Ref<GameObject>> roots = builder.Finish();

    SceneGraph& scene = SceneGraph::Get();
    if (onSceneEnding) onSceneEnding();
    scene.DestroyScene();
    Resources::UnloadUnusedAssets();
    // Set before the objects enter, so code that runs as they wake already reads the new name and
    // index.
    loadedName_ = name;
    Slot<Clock>().sceneLoadTime = Slot<Clock>().time;
    scene.EnterAsScene(roots);
    scene.Broadcast("OnLevelWasLoaded", [index = LoadedIndex()](Component& each) { each.OnLevelWasLoaded(index); });
    if (onSceneLoaded) onSceneLoaded();
}

int SceneSwitcher::LoadedIndex() const {
    const std::vector<std::string>& scenes = Project::Get().scenes;
    const auto found = std::ranges::find(scenes, loadedName_);
    // A scene that the project does not list has index -1.
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

}  // namespace engine
