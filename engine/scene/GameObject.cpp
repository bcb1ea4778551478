/*
 * Holds an object's components and answers searches and messages over them, on the object itself,
 * below it or above it. Changes of activity and new components go through SceneGraph, which may
 * run callbacks that come back into this object. The loops that call components therefore go by
 * index, while the searches skip components that are no longer alive but still in the list.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/content/Project.h"

namespace engine {

void GameObject::Describe(TypeBuilder<GameObject>& type) {
    type.Base<Object>();
    type.Property("gameObject", [](GameObject& self) { return &self; });
    type.Property("transform", &GameObject::GetTransform);
    type.Property("tag", &GameObject::GetTag, &GameObject::SetTag);
    type.Property("layer", &GameObject::GetLayer, &GameObject::SetLayer);
    type.Property("activeSelf", &GameObject::IsActiveSelf, &GameObject::SetActive);
    type.Property("activeInHierarchy", &GameObject::IsActiveInHierarchy);
}

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

std::string GameObject::GetPath() const {
    std::string path = name_;
    // Each ancestor goes in front: Hand becomes Arm/Hand, then Body/Arm/Hand.
    for (Ref<Transform> above = transform_->Parent(); above; above = above->Parent())
        path.insert(0, above->GetName() + "/");
    return path;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Project::kLayerCount) throw ArgumentError(Format("there is no layer {}", layer));
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    const RecursionGuard guard;
    // Stored before the refresh, so a callback that asks for the same state again returns early.
    activeSelf_ = active;
    SceneGraph::Get().RefreshActivity(*transform_);
}

Component& GameObject::AddComponent(const Type& type) {
    const RecursionGuard guard;
    SceneGraph& scene = SceneGraph::Get();
    // Attached first, so that Awake can reach its object; woken next, so that Awake comes before
    // OnEnable.
    Component& component = scene.AttachComponent(*this, type);
    scene.Wake(component);
    scene.RefreshActivity(component);
    return component;
}

Ref<Component> GameObject::GetComponent(const Type& type) const {
    for (const auto& component : components_) {
        // The first match in list order wins, and a derived type counts as a match.
        if (component->IsAlive() && component->GetType().IsA(type)) return component.get();
    }
    return nullptr;
}

Ref<Component> GameObject::GetComponentByName(std::string_view typeName) const {
    const Type* type = TypeRegistry::Get().Find(typeName);
    return type ? GetComponent(*type) : nullptr;
}

bool GameObject::SendMessage(std::string_view methodName, std::span<const Value> arguments) {
    bool received = false;
    // A receiver may add components, which can move the list's storage and would break an
    // iterator. The count is taken beforehand, so newcomers do not get this message, and a
    // receiver that deactivates the object ends the delivery.
    for (std::size_t i = 0, count = components_.size(); i < count && activeInHierarchy_; ++i) {
        Component& component = *components_[i];
        const Method* method = component.IsAlive() ? component.GetType().FindMethod(methodName) : nullptr;
        if (!method) continue;
        // Counts a component that has the method, however the call itself turns out.
        received = true;
        RunGuarded(component, methodName, [&] {
            // A receiver may ignore the message's argument by taking none.
            Routine routine = method->Invoke(component, method->parameters.empty() ? arguments.first(0) : arguments);
            // A method that returns a routine is thereby started as a coroutine; on a component
            // that is not a Behaviour the routine is dropped.
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->StartCoroutine(std::move(routine));
        });
    }
    return received;
}

void GameObject::Notify(std::string_view callbackName, const std::function<void(Component&)>& callback) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        // Checked right before each call, so a component that an earlier callback has disabled is
        // passed over.
        if (component.running_) RunGuarded(component, callbackName, [&] { callback(component); });
    }
}

Component* GameObject::FindHere(Filter filter) const {
    for (const auto& component : components_) {
        if (component->IsAlive() && filter(component.get())) return component.get();
    }
    return nullptr;
}

std::vector<Component*> GameObject::FindAllHere(Filter filter) const {
    std::vector<Component*> found;
    Collect(filter, found);
    return found;
}

void GameObject::Collect(Filter filter, std::vector<Component*>& found) const {
    for (const auto& component : components_) {
        if (component->IsAlive() && filter(component.get())) found.push_back(component.get());
    }
}

// Walks the hierarchy from this object itself, included in the search, until the test returns
// true. A top transform is walked through but not tested.
GameObject* GameObject::FindObjectBelow(Search search, const std::function<bool(GameObject&)>& test) const {
    for (Transform* each = transform_; each;) {
        GameObject& object = each->GetGameObject();
        const bool searched = search == Search::IncludeInactive || object.activeInHierarchy_;
        if (searched && !each->isTop_ && test(object)) return &object;
        each = each->NextBelow(transform_, searched);
    }
    return nullptr;
}

Component* GameObject::FindBelow(Filter filter, Search search) const {
    Component* found = nullptr;
    // The assignment is also the test: the first component found ends the walk and stays in found.
    FindObjectBelow(search, [&](GameObject& object) { return (found = object.FindHere(filter)) != nullptr; });
    return found;
}

std::vector<Component*> GameObject::FindAllBelow(Filter filter, Search search) const {
    std::vector<Component*> found;
    FindObjectBelow(search, [&](GameObject& object) {
        object.Collect(filter, found);
        // Never satisfied, so that the walk covers everything.
        return false;
    });
    return found;
}

// Starts at this object and stops short of the top transform.
Component* GameObject::FindAbove(Filter filter, Search search) const {
    for (const Transform* each = transform_; each && !each->isTop_; each = each->parent_) {
        const GameObject& object = each->GetGameObject();
        // Goes on upwards rather than giving up: an inactive object may still have an active
        // parent.
        if (search == Search::ActiveOnly && !object.activeInHierarchy_) continue;
        if (Component* found = object.FindHere(filter)) return found;
    }
    return nullptr;
}

}  // namespace engine
