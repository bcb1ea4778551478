#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/core/types/Values.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/content/AssetStore.h"

namespace engine {
namespace {

constexpr Callback kFramePhases[] = {Callback::FixedUpdate, Callback::Update, Callback::LateUpdate,
                                     Callback::OnDrawGizmos, Callback::OnGUI};

// Starts and destructions can cause more of their kind; what is left after this many rounds waits for the next frame.
constexpr int kMostRounds = 100;

std::size_t IndexOf(Callback callback) { return static_cast<std::size_t>(callback); }
bool Overrides(const Component& component, Callback callback) {
    return component.GetType().overrides[IndexOf(callback)];
}
int OrderOf(const Component* component, Callback callback) { return component->GetType().order[IndexOf(callback)]; }

bool NeedsStart(const Component& component) {
    return Overrides(component, Callback::Start) ||
           std::ranges::any_of(kFramePhases, [&](Callback phase) { return Overrides(component, phase); });
}

template <void (Component::*Call)()>
void CallEach(Roster<Component>& roster, std::string_view name) {
    roster.ForEach([name](Component& component) { RunGuarded(component, name, [&] { (component.*Call)(); }); });
}

}  // namespace

SceneGraph::SceneGraph() : top_(&NewObject("")), backstage_(&NewObject("")) {
    Top().isTop_ = Backstage().isTop_ = true;
    top_->activeInHierarchy_ = true;
    for (std::size_t i = 0; i < kCallbackCount; ++i) phases_.emplace_back(static_cast<Callback>(i));
}

SceneGraph::~SceneGraph() {
    DeleteTree(Top());
    DeleteTree(Backstage());
}

GameObject& SceneGraph::NewObject(std::string name) {
    auto& object = static_cast<GameObject&>(*TypeOf<GameObject>().MakeObject().release());
    object.name_ = std::move(name);
    object.transform_ = &static_cast<Transform&>(AttachComponent(object, TypeOf<Transform>()));
    return object;
}

GameObject& SceneGraph::CreateObject(std::string name, Transform& parent) {
    if (parent.dying_) throw InvalidOperationError(Format("{} is being destroyed", parent.GetPath()));
    GameObject& object = NewObject(std::move(name));
    object.transform_->Link(&parent);
    object.activeInHierarchy_ = parent.gameObject_->activeInHierarchy_;
    return object;
}

Component& SceneGraph::AttachComponent(GameObject& object, const Type& type) {
    if (object.dying_) throw InvalidOperationError(Format("{} is being destroyed", object.GetPath()));
    if (!type.IsA(TypeOf<Component>()) || (object.transform_ && &type == &TypeOf<Transform>())) {
        throw ArgumentError(Format("a {} cannot be added to an object", type.name));
    }
    Component& component = *object.components_.emplace_back(static_cast<Component*>(type.MakeObject().release()));
    component.gameObject_ = &object;
    ++version_;
    return component;
}

GameObject& SceneGraph::Copy(const GameObject& original) {
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
    for (Transform* from = original.transform_; from; from = from->NextBelow(original.transform_)) {
        const GameObject& source = *from->gameObject_;
        GameObject& copy = CreateObject(
            source.name_, &source == &original ? Backstage() : static_cast<Transform&>(*copies.at(from->parent_)));
        copy.tag_ = source.tag_;
        copy.layer_ = source.layer_;
        copy.activeSelf_ = source.activeSelf_;
        copy.transform_->localPosition_ = from->localPosition_;
        copy.transform_->localRotation_ = from->localRotation_;
        copy.transform_->localScale_ = from->localScale_;
        copies[&source] = &copy;
        copies[from] = copy.transform_;
        for (const auto& component : source.components_) {
            if (component.get() == from || !component->IsAlive()) continue;
            Component& added = AttachComponent(copy, component->GetType());
            added.enabled_ = component->enabled_;
            copies[component.get()] = &added;
            components.emplace_back(component.get(), &added);
        }
    }

    const auto redirect = [&](Object* target) { return copies.contains(target) ? copies.at(target) : target; };
    for (const auto& [from, to] : components) CopyValue(Value::OfObject(*from), Value::OfObject(*to), redirect);
    for (const auto& pair : components) RunGuarded(*pair.second, "OnValidate", [&] { pair.second->OnValidate(); });
    return static_cast<GameObject&>(*copies.at(&original));
}

void SceneGraph::Enter(const std::vector<Ref<GameObject>>& roots) {
    std::vector<Component*> changed;
    for (const Ref<GameObject>& root : roots) {
        Reparent(*root->transform_, Top());
        UpdateActiveFlags(*root->transform_, changed);
    }
    Settle(changed);
}

void SceneGraph::EnterAsScene(const std::vector<Ref<GameObject>>& roots) {
    std::vector<Ref<GameObject>> all = roots;
    for (const Transform& survivor : Top().Children()) all.emplace_back(survivor.gameObject_);
    Enter(all);
}

void SceneGraph::Reparent(Transform& child, Transform& parent) {
    if (child.dying_ || parent.dying_)
        throw InvalidOperationError(Format("{} or its new parent is being destroyed", child.GetPath()));
    child.Unlink();
    child.Link(&parent);
    ++version_;
}

void SceneGraph::RefreshActivity(Transform& top) {
    std::vector<Component*> changed;
    UpdateActiveFlags(top, changed);
    Settle(changed);
}

void SceneGraph::UpdateActiveFlags(Transform& top, std::vector<Component*>& changed) {
    for (Transform* each = &top; each;) {
        GameObject& object = *each->gameObject_;
        const bool active = object.activeSelf_ && !object.dying_ && each->parent_->gameObject_->activeInHierarchy_;
        const bool flipped = std::exchange(object.activeInHierarchy_, active) != active;
        if (flipped) {
            if (!active) ++object.deactivations_;
            for (const auto& component : object.components_) {
                if (component.get() != each) changed.push_back(component.get());
            }
        }
        each = each->NextBelow(&top, flipped);
    }
}

// A callback may undo or overtake the change, so each component is looked at anew when its turn comes.
void SceneGraph::Settle(std::vector<Component*>& changed) {
    std::ranges::stable_sort(changed, {}, [](const Component* each) { return OrderOf(each, Callback::Awake); });
    for (Component* component : changed) Wake(*component);
    for (Component* component : changed) RefreshActivity(*component);
}

void SceneGraph::Wake(Component& component) {
    if (component.awake_ || component.dying_ || !component.gameObject_->activeInHierarchy_) return;
    component.awake_ = true;
    RunGuarded(component, "Awake", [&] { component.Awake(); });
}

void SceneGraph::RefreshActivity(Component& component) {
    const bool run =
        component.awake_ && component.enabled_ && !component.dying_ && component.gameObject_->activeInHierarchy_;
    if (std::exchange(component.running_, run) == run) return;
    if (run && !component.startQueued_ && NeedsStart(component)) {
        component.startQueued_ = true;
        pendingStarts_.emplace_back(component);
    }
    RunGuarded(component, run ? "OnEnable" : "OnDisable", [&] {
        const RecursionGuard guard;
        run ? component.OnEnable() : component.OnDisable();
    });
}

// One order number at a time, so that what a start activates has started before the types that come later.
void SceneGraph::RunPendingStarts() {
    for (int round = 0; round < kMostRounds && !pendingStarts_.empty(); ++round) {
        std::vector<Component*> batch;
        for (const Ref<Component>& pending : pendingStarts_) {
            if (pending) batch.push_back(pending.Get());
        }
        Sort(batch, Callback::Start);
        const auto later = std::ranges::find_if(batch, [&](const Component* each) {
            return OrderOf(each, Callback::Start) != OrderOf(batch.front(), Callback::Start);
        });
        pendingStarts_.assign(later, batch.end());
        std::for_each(batch.begin(), later, [this](Component* component) { StartComponent(*component); });
    }
}

void SceneGraph::StartComponent(Component& component) {
    if (!component.running_) {
        component.startQueued_ = false;
        return;
    }
    for (const Callback phase : kFramePhases) {
        if (Overrides(component, phase)) phases_[IndexOf(phase)].Add(component);
    }
    RunGuarded(component, "Start", [&] { component.Start(); });
}

void SceneGraph::RunPhase(Callback phase) {
    Roster<Component>& roster = PhaseRoster(phase);
    switch (phase) {
        case Callback::FixedUpdate: return CallEach<&Component::FixedUpdate>(roster, "FixedUpdate");
        case Callback::Update: return CallEach<&Component::Update>(roster, "Update");
        case Callback::LateUpdate: return CallEach<&Component::LateUpdate>(roster, "LateUpdate");
        case Callback::OnDrawGizmos: return CallEach<&Component::OnDrawGizmos>(roster, "OnDrawGizmos");
        case Callback::OnGUI: return CallEach<&Component::OnGUI>(roster, "OnGUI");
        case Callback::Awake:
        case Callback::Start: throw ArgumentError(Format("{} is not a phase of every frame", phase));
    }
}

void SceneGraph::Broadcast(std::string_view callbackName, const std::function<void(Component&)>& callback) {
    for (Component* component : top_->FindAllBelow(&GameObject::Is<Component>, Search::ActiveOnly)) {
        if (component->running_) RunGuarded(*component, callbackName, [&] { callback(*component); });
    }
}

void SceneGraph::Renumber() {
    if (std::exchange(numberedAt_, version_) == version_) return;
    std::uint32_t rank = 0;
    for (Transform* each = &Top(); each; each = each->NextBelow(&Top())) {
        for (const auto& component : each->gameObject_->components_) component->rank_ = rank++;
    }
}

void SceneGraph::Sort(std::vector<Component*>& components, std::optional<Callback> phase) {
    if (components.size() < 2) return;
    Renumber();
    const auto place = [&](const Component* each) { return std::pair(phase ? OrderOf(each, *phase) : 0, each->rank_); };
    if (!std::ranges::is_sorted(components, {}, place)) std::ranges::sort(components, {}, place);
}

void SceneGraph::MarkPersistent(GameObject& object) { object.transform_->Root().gameObject_->persistent_ = true; }

void SceneGraph::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        if (!gameObject->dying_) DestroyObjects({gameObject});
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (!component->dying_) DestroyComponent(*component);
    } else {
        AssetStore::Get().Destroy(static_cast<Asset&>(object));
    }
}

/// All are disabled before any hears of its destruction, and all still find each other until then.
void SceneGraph::Retire(const std::vector<Component*>& components) {
    for (Component* component : components) component->dying_ = true;
    for (Component* component : components) RefreshActivity(*component);
    for (Component* component : components) {
        if (component->awake_) RunGuarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    for (Component* component : components) component->Expire();
    ++version_;
}

void SceneGraph::DestroyComponent(Component& component) {
    if (&component == &component.GetTransform()) return Log::Error("A transform goes only with its object", component);
    Retire({&component});
    objectsWithDeadComponents_.emplace_back(component.gameObject_);
}

void SceneGraph::DestroyObjects(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    for (const GameObject* root : roots) {
        root->FindObjectBelow(Search::IncludeInactive, [&](GameObject& object) {
            if (std::exchange(object.dying_, true)) return false;
            object.activeInHierarchy_ = false;
            objects.push_back(&object);
            object.Collect([](Component* each) { return !each->dying_; }, components);
            return false;
        });
    }
    Retire(components);
    for (GameObject* object : objects) object->Expire();
    for (GameObject* root : roots) {
        root->transform_->Unlink();
        deadRoots_.push_back(root);
    }
}

void SceneGraph::FinishDestruction() {
    for (int round = 0; round < kMostRounds && !doomed_.empty(); ++round) {
        for (const Ref<Object>& object : std::exchange(doomed_, {})) {
            if (object) DestroyNow(*object);
        }
    }
    Free();
}

void SceneGraph::Free() {
    Scheduler::Get().Sweep();
    for (const Ref<GameObject>& object : std::exchange(objectsWithDeadComponents_, {})) {
        if (object) std::erase_if(object->components_, [](const auto& component) { return !component->IsAlive(); });
    }
    for (GameObject* root : std::exchange(deadRoots_, {})) DeleteTree(*root->transform_);
    AssetStore::Get().FreeDestroyed();
}

void SceneGraph::DeleteTree(Transform& top) {
    for (Transform* each = &top; each;) {
        if (each->lastChild_) {
            each = each->lastChild_;
            continue;
        }
        Transform* parent = each == &top ? nullptr : each->parent_;
        each->Unlink();
        delete each->gameObject_;
        each = parent;
    }
}

// What an `OnDestroy` creates belongs to the scene that is ending.
void SceneGraph::DestroyRoots(bool persistentToo) {
    for (int round = 0; round < kMostRounds; ++round) {
        std::vector<GameObject*> roots;
        for (const Transform& root : Top().Children()) {
            if (persistentToo || !root.gameObject_->persistent_) roots.push_back(root.gameObject_);
        }
        if (roots.empty()) break;
        DestroyObjects(roots);
    }
    FinishDestruction();
}

void SceneGraph::DestroyScene() { DestroyRoots(false); }
void SceneGraph::DestroyEverything() { DestroyRoots(true); }

}  // namespace engine
