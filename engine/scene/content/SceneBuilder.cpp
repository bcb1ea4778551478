/*
 * Builds game objects from plans in two passes and resolves the references between them. `Add`
 * creates the objects and components and indexes them by name; `Finish` then reads the component
 * fields, during which `ValueReader` calls back into `FindInScene` for each scene reference. The
 * lookups start from `reading_`, the object whose fields are being read, and rely on `built_`
 * being in hierarchy order.
 */
#include "engine/scene/content/SceneBuilder.h"

#include <algorithm>

#include "engine/core/text/Format.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/content/Project.h"

namespace engine {
namespace {

/// Whether `file` itself gave the object this name.
bool IsNamedBy(const ObjectPlan& plan, std::string_view name, const std::string* file) {
    return std::ranges::any_of(plan.names,
                               [&](const ObjectPlan::Name& each) { return each.file == file && each.text == name; });
}

}  // namespace

SceneBuilder::~SceneBuilder() {
    // After a successful `Finish` the list is empty, so this only removes objects whose building
    // was given up.
    for (const Ref<GameObject>& root : roots_) {
        if (root) SceneGraph::Get().DestroyNow(*root);
    }
}

GameObject& SceneBuilder::Add(ObjectPlan plan) {
    // The plan must be in its final place before building, as `built_` and `byName_` point into
    // it. A deque keeps earlier plans where they are when another is added.
    Build(plans_.emplace_back(std::move(plan)), kNone);
    return *roots_.back();
}

void SceneBuilder::Build(const ObjectPlan& plan, int parent) {
    SceneGraph& scene = SceneGraph::Get();
    GameObject& object = scene.CreateObject(
        plan.names.back().text, parent == kNone ? scene.Backstage() : built_[parent].object->GetTransform());
    // Noted before anything is read from the plan, so that the destructor finds the root if a
    // later step throws.
    if (parent == kNone) roots_.emplace_back(object);
    Place(plan, object);

    const int index = Count(built_);
    built_.push_back({&plan, &object, parent});
    // An object is listed under each name that some file gave it, but once per name. The indices
    // are appended in ascending order, which the binary search in `FindBetween` needs.
    for (const ObjectPlan::Name& name : plan.names) {
        std::vector<int>& named = byName_[name.text];
        if (named.empty() || named.back() != index) named.push_back(index);
    }
    for (const ComponentPlan& component : plan.components) {
        // The object already has its transform, so a planned one stands for that instead of being
        // attached. Each planned component still gets an entry, which keeps both lists parallel.
        const bool isTransform = component.type == &TypeOf<Transform>();
        built_[index].components.push_back(isTransform ? &object.GetTransform()
                                                       : &scene.AttachComponent(object, *component.type));
    }
    for (const ObjectPlan& child : plan.children) Build(child, index);
    // Goes through the index because the children may have made `built_` reallocate. For A with
    // children B and D, and C below B, the order is A, B, C, D with the ends 4, 3, 3, 4.
    built_[index].end = Count(built_);
}

void SceneBuilder::Place(const ObjectPlan& plan, GameObject& object) {
    Transform& transform = object.GetTransform();
    if (plan.position) transform.SetLocalPosition(Read<Vector3>(*plan.position));
    if (plan.rotation) transform.SetLocalEulerAngles(Read<Vector3>(*plan.rotation));
    if (plan.scale) transform.SetLocalScale(Read<Vector3>(*plan.scale));
    if (plan.layer) object.SetLayer(Project::Get().ReadLayer(*plan.layer));
    if (plan.tag) object.SetTag(plan.tag->AsText());
    if (plan.active) object.SetActive(plan.active->AsBool());
}

std::vector<Ref<GameObject>> SceneBuilder::Finish() {
    for (reading_ = 0; reading_ < Count(built_); ++reading_) {
        const Built& built = built_[reading_];
        for (std::size_t i = 0; i < built.components.size(); ++i) {
            for (const Node* field : built.plan->components[i].fields)
                ReadMember(*field, Value::OfObject(*built.components[i]));
        }
    }
    // A separate pass, so that `OnValidate` runs when the fields of all objects have been read,
    // including those it may reach through references.
    for (const Built& built : built_) {
        for (std::size_t i = 0; i < built.components.size(); ++i) {
            Blaming(*built.plan->components[i].entry, [&] { built.components[i]->OnValidate(); });
        }
    }
    // Emptying the member hands the objects over; otherwise the destructor would destroy them.
    return std::exchange(roots_, {});
}

Object& SceneBuilder::FindInScene(const Node& reference, const Type& type) {
    const std::string_view text = reference.text;
    const std::size_t colon = text.rfind(':');
    const Built& built = FindObject(reference, text.substr(0, colon));
    if (colon == std::string_view::npos) return PartOf(*built.object, type, reference);

    const std::string_view key = text.substr(colon + 1);
    // The lookup by name also finds components that the plan does not list. A key from the plan
    // takes precedence, and only there can a label such as `Light#left` match.
    Component* component = built.object->GetComponentByName(key).Get();
    for (std::size_t i = 0; i < built.components.size(); ++i) {
        if (built.plan->components[i].entry->key == key) component = built.components[i];
    }
    if (!component || !component->GetType().IsA(type)) reference.Fail(Format("'{}' names no {}", text, type.name));
    return *component;
}

const SceneBuilder::Built& SceneBuilder::FindObject(const Node& reference, std::string_view path) const {
    if (path == ".") return built_[reading_];
    // The search widens from the innermost prefab instance around the reading object to the outer
    // ones, then to everything built. Two instances of a lamp thus each find their own `Bulb`,
    // without ambiguity.
    for (int scope = reading_; scope != kNone; scope = built_[scope].parent) {
        if (!built_[scope].plan->isInstance) continue;
        if (const Built* found = FindBetween(scope, built_[scope].end, reference, path)) return *found;
    }
    const Built* found = FindBetween(0, Count(built_), reference, path);
    if (!found) reference.Fail(Format("dangling reference: there is no object '{}'", path));
    return *found;
}

// What the reference's own file named comes first, then what lies in the fewest prefabs.
const SceneBuilder::Built* SceneBuilder::FindBetween(int begin, int end, const Node& reference,
                                                     std::string_view path) const {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const auto named = byName_.find(name);
    if (named == byName_.end()) return nullptr;

    const auto distance = [&](const Built& each) {
        return IsNamedBy(*each.plan, name, reference.file.get()) ? -1 : each.plan->nesting;
    };
    const Built* best = nullptr;
    const Built* rival = nullptr;
    for (auto index = std::ranges::lower_bound(named->second, begin); index != named->second.end() && *index < end;
         ++index) {
        // The index also holds names that other files used, so the candidate still has to match by
        // its current name or by one from the reference's file.
        if (!IsAt(*index, path, reference.file.get())) continue;
        const Built& candidate = built_[*index];
        if (!best || distance(candidate) < distance(*best)) {
            best = &candidate;
            // A tie only counts at the best distance. With the distances 2, 2, 0 the second is a
            // rival until the third beats both.
            rival = nullptr;
        } else if (distance(candidate) == distance(*best)) {
            rival = &candidate;
        }
    }
    if (rival) {
        reference.Fail(Format("ambiguous reference: '{}' could be {} or {}", path, best->object->GetPath(),
                              rival->object->GetPath()));
    }
    return best;
}

// Compares from the last segment upwards, so `Arm/Hand` also fits `Robot/Arm/Hand`. A leading
// slash leaves an empty path for the parent, which ties `/Robot` to a root.
bool SceneBuilder::IsAt(int index, std::string_view path, const std::string* file) const {
    if (index == kNone) return path.empty();
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    const Built& built = built_[index];
    if (built.object->GetName() != name && !IsNamedBy(*built.plan, name, file)) return false;
    return slash == std::string_view::npos || IsAt(built.parent, path.substr(0, slash), file);
}

}  // namespace engine
