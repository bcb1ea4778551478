#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Collider;
struct Collision;

/// A part of a scene object. The engine makes it with its default constructor, before it has an object: anything that
/// needs the scene belongs in `Awake` or later. A callback that throws is logged and runs again next time.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    const std::string& GetName() const override { return gameObject_->GetName(); }
    std::string GetPath() const override { return gameObject_->GetPath(); }
    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const { return gameObject_->GetTransform(); }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    template <class T>
    Ref<T> GetComponent() const {
        return gameObject_->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return gameObject_->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return gameObject_->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return gameObject_->GetComponentsInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return gameObject_->GetComponentInParent<T>(search);
    }

    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    /// When it becomes active and enabled; on a load, after every `Awake`.
    virtual void OnEnable() {}
    /// Once, before its first `Update`.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Debug runs only.
    virtual void OnDrawGizmos() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    /// Only if it has woken.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// After a scene has woken; its index in the project's list, or -1.
    virtual void OnLevelWasLoaded(int /*sceneIndex*/) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // On an object whose renderer is watched (`Graphics::WatchVisibility`).
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnWillRenderObject() {}
    // On an object with a camera.
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

private:
    friend class GameObject;
    friend class SceneGraph;
    friend class UntypedRoster;

    bool running_ = false;
    bool enabled_ = true;
    bool awake_ = false;
    bool startQueued_ = false;
    bool dying_ = false;
    std::uint32_t rank_ = 0;  ///< its place in hierarchy order, see `SceneGraph::Renumber`
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
