#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Slot.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Owns the objects and takes their components through life: wake, enable, start, each frame, disable, destroy.
/// The game goes through `Scene` instead.
class SceneGraph {
public:
    static SceneGraph& Get() { return Slot<SceneGraph>(); }

    SceneGraph();
    ~SceneGraph();

    /// The parent of the scene's root objects.
    Transform& Top() const { return top_->GetTransform(); }
    /// The parent of prefabs and of what is still being built. Nothing below it is ever active.
    Transform& Backstage() const { return backstage_->GetTransform(); }

    GameObject& CreateObject(std::string name, Transform& parent);
    /// Without waking it.
    Component& AttachComponent(GameObject& object, const Type& type);
    /// A copy of `original` and all below it, backstage.
    GameObject& Copy(const GameObject& original);
    /// Brings objects from backstage into the scene, and wakes them together.
    void Enter(const std::vector<Ref<GameObject>>& roots);
    /// The same for a new scene, whose objects go before those that have survived: a search by name then finds the
    /// same object however the scene was reached.
    void EnterAsScene(const std::vector<Ref<GameObject>>& roots);
    void Reparent(Transform& child, Transform& parent);

    /// Brings the components at and below `top` into line with their objects' active flags.
    void RefreshActivity(Transform& top);
    void RefreshActivity(Component& component);
    /// Calls `Awake`, if that is still due and the object is active.
    void Wake(Component& component);

    void RunPendingStarts();
    /// One of the per-frame callbacks, on every started component that overrides it.
    void RunPhase(Callback phase);
    /// The components that `RunPhase` would call, for a phase that has something to do between them.
    Roster<Component>& PhaseRoster(Callback phase) { return phases_[static_cast<std::size_t>(phase)]; }
    /// A rare callback, on every active and enabled component.
    void Broadcast(std::string_view callbackName, const std::function<void(Component&)>& callback);

    void MarkPersistent(GameObject& object);
    void DestroyLater(Ref<Object> object) { doomed_.push_back(object); }
    void DestroyNow(Object& object);
    /// Destroys what was put off, and frees everything destroyed. No component's code may be on the stack.
    void FinishDestruction();
    /// All but the persistent roots.
    void DestroyScene();
    void DestroyEverything();

    /// Changes whenever something is created, moved to another parent or destroyed.
    std::uint64_t Version() const { return version_; }
    /// Sorts by the order number in `phase`, if there is one, and then by hierarchy order.
    void Sort(std::vector<Component*>& components, std::optional<Callback> phase);

private:
    GameObject& NewObject(std::string name);
    void UpdateActiveFlags(Transform& top, std::vector<Component*>& changed);
    void Settle(std::vector<Component*>& changed);
    void Renumber();
    void StartComponent(Component& component);
    void Retire(const std::vector<Component*>& components);
    void DestroyObjects(const std::vector<GameObject*>& roots);
    void DestroyComponent(Component& component);
    void DestroyRoots(bool persistentToo);
    void Free();
    static void DeleteTree(Transform& top);

    GameObject* top_;
    GameObject* backstage_;
    std::vector<Roster<Component>> phases_;  ///< by `Callback`
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Object>> doomed_;
    std::vector<GameObject*> deadRoots_;
    std::vector<Ref<GameObject>> objectsWithDeadComponents_;
    std::uint64_t version_ = 1;
    std::uint64_t numberedAt_ = 0;
};

}  // namespace engine
