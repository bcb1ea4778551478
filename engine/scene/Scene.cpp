#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneSwitcher.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/content/Project.h"

namespace engine {
namespace {

bool PathEndsWith(const GameObject& object, std::string_view path) {
    if (object.GetName() == path) return true;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || object.GetName() != path.substr(slash + 1)) return false;
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? PathEndsWith(parent->GetGameObject(), path.substr(0, slash)) : slash == 0;
}

}  // namespace

GameObject& Scene::Top() { return SceneGraph::Get().Top().GetGameObject(); }

Ref<GameObject> Scene::Find(std::string_view path, Search search) {
    return Top().FindObjectBelow(search, [&](GameObject& object) { return PathEndsWith(object, path); });
}

Ref<GameObject> Scene::FindWithTag(std::string_view tag) {
    return Top().FindObjectBelow(Search::ActiveOnly, [&](GameObject& object) { return object.GetTag() == tag; });
}

Ref<GameObject> Scene::Create(std::string name, Ref<Transform> parent) {
    SceneGraph& scene = SceneGraph::Get();
    return scene.CreateObject(std::move(name), parent ? *parent : scene.Top());
}

Ref<GameObject> Scene::Instantiate(Ref<GameObject> original) {
    const Transform& transform = original->GetTransform();
    return Instantiate(original, transform.LocalPosition(), transform.LocalRotation());
}

Ref<GameObject> Scene::Instantiate(Ref<GameObject> original, const Vector3& position, const Quaternion& rotation) {
    const RecursionGuard guard;
    SceneGraph& scene = SceneGraph::Get();
    const Ref<GameObject> copy = scene.Copy(*original);
    copy->SetName(original->GetName() + "(Clone)");
    copy->GetTransform().SetLocalPosition(position);
    copy->GetTransform().SetLocalRotation(rotation);
    scene.Enter({copy});
    return copy;
}

void Scene::Destroy(Ref<Object> object) {
    if (object) SceneGraph::Get().DestroyLater(object);
}

void Scene::DestroyImmediate(Ref<Object> object) {
    if (object) SceneGraph::Get().DestroyNow(*object);
}

void Scene::DontDestroyOnLoad(Ref<GameObject> object) { SceneGraph::Get().MarkPersistent(*object); }

void Scene::Load(std::string_view name) { SceneSwitcher::Get().Ask(std::string(name)); }

void Scene::Load(int index) {
    if (index < 0 || index >= ListedCount()) return Log::Error(Format("The project lists no scene number {}", index));
    Load(At(Project::Get().scenes, index));
}

const std::string& Scene::LoadedName() { return SceneSwitcher::Get().LoadedName(); }
int Scene::LoadedIndex() { return SceneSwitcher::Get().LoadedIndex(); }
int Scene::ListedCount() { return Count(Project::Get().scenes); }

void Scene::PostMessage(std::string objectName, std::string methodName, std::string text) {
    Scheduler::Get().Post(std::move(objectName), std::move(methodName), std::move(text));
}

}  // namespace engine
