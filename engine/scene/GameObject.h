#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/types/Type.h"

namespace engine {

class Component;
class Transform;

enum class Search { ActiveOnly, IncludeInactive };

/// A named thing in the scene, made of a transform and other components. `Scene::Create` and `Scene::Instantiate` make
/// them. Every search answers in hierarchy order, and a search "in children" or "in parent" includes the object itself.
class GameObject final : public Object {
public:
    static void Describe(TypeBuilder<GameObject>& type);

    GameObject();
    ~GameObject() override;

    const std::string& GetName() const override { return name_; }
    std::string GetPath() const override;
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int GetLayer() const { return layer_; }
    /// 0 to 31.
    void SetLayer(int layer);

    Transform& GetTransform() const { return *transform_; }

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Wakes, enables or disables the components at and below it before it returns.
    void SetActive(bool active);

    /// It wakes at once when the object is active. Include TypeBuilder.h to call the first form.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const Type& type);

    Ref<Component> GetComponent(const Type& type) const;
    Ref<Component> GetComponentByName(std::string_view typeName) const;

    template <class T>
    Ref<T> GetComponent() const {
        return Cast<T>(FindHere(&Is<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindBelow(&Is<T>, search));
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindAbove(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Cast<T>(FindAllHere(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindAllBelow(&Is<T>, search));
    }

    /// Calls the described method of that name on each component that has one; false when none has.
    bool SendMessage(std::string_view methodName, std::span<const Value> arguments = {});
    /// Delivers an engine callback to each active and enabled component, logging what any of them throws.
    void Notify(std::string_view callbackName, const std::function<void(Component&)>& callback);

    /// The first object at or below this one for which `test` holds. The test must leave the hierarchy alone.
    GameObject* FindObjectBelow(Search search, const std::function<bool(GameObject&)>& test) const;

    // The searches without their types; `Scene`'s are built on them too.
    using Filter = bool (*)(Component*);
    template <class T, class C = Component>
    static bool Is(C* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Ref<T> Cast(Component* component) {
        return static_cast<T*>(component);
    }
    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Component*>& components) {
        std::vector<Ref<T>> refs;
        refs.reserve(components.size());
        for (Component* component : components) refs.push_back(static_cast<T*>(component));
        return refs;
    }
    Component* FindHere(Filter filter) const;
    Component* FindBelow(Filter filter, Search search) const;
    Component* FindAbove(Filter filter, Search search) const;
    std::vector<Component*> FindAllHere(Filter filter) const;
    std::vector<Component*> FindAllBelow(Filter filter, Search search) const;

private:
    friend class SceneGraph;
    friend class Transform;
    friend class Scheduler;

    void Collect(Filter filter, std::vector<Component*>& found) const;

    std::string name_;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;  ///< destroyed ones stay until the end of the frame
    Transform* transform_ = nullptr;
    int layer_ = 0;
    std::uint32_t deactivations_ = 0;  ///< a coroutine ends when this changes
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool dying_ = false;
};

}  // namespace engine
