#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

/// The running scene. Searches answer in hierarchy order and never find a prefab.
namespace engine::Scene {

/// An active object by its name or by the end of its path, "Parent/Child".
Ref<GameObject> Find(std::string_view path, Search search = Search::ActiveOnly);
Ref<GameObject> FindWithTag(std::string_view tag);

/// The hidden parent of the root objects.
GameObject& Top();

/// Components on active objects, enabled or not.
template <class T>
Ref<T> FindObjectOfType(Search search = Search::ActiveOnly) {
    return Top().GetComponentInChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType(Search search = Search::ActiveOnly) {
    return Top().GetComponentsInChildren<T>(search);
}

/// A new active object at the origin of its parent, or of the world.
Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});

/// Copies a prefab or a scene object, with everything below it, to a new root named "Name(Clone)", which wakes before
/// this returns. References inside the original point into the copy.
Ref<GameObject> Instantiate(Ref<GameObject> original);
Ref<GameObject> Instantiate(Ref<GameObject> original, const Vector3& position, const Quaternion& rotation);
/// Copies a component's whole object, and answers the component's copy.
template <class T, class... Pose>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(Ref<T> original, const Pose&... pose) {
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(original->GetGameObject()), pose...);
    return copy ? copy->GetComponent<T>() : nullptr;  // it may have destroyed itself on waking
}

/// Destroys an object, a component or a run-time asset at the end of the frame. A null one is fine.
void Destroy(Ref<Object> object);
/// Its handles read as null at once, but its memory stays until the end of the frame.
void DestroyImmediate(Ref<Object> object);
/// The object's root survives scene loads.
void DontDestroyOnLoad(Ref<GameObject> object);

/// Asks for another scene, which replaces this one at the end of the frame; the last request of a frame holds. One that
/// cannot be loaded is logged, and the running scene stays.
void Load(std::string_view name);
/// By its place in the project's list.
void Load(int index);
const std::string& LoadedName();
/// -1 for a scene that the project does not list.
int LoadedIndex();
int ListedCount();

/// At the start of the next frame, calls the described method with `text` on the components of the object so named.
void PostMessage(std::string objectName, std::string methodName, std::string text);

}  // namespace engine::Scene
