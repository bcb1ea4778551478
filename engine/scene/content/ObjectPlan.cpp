/*
 * Turns object nodes into plans by layering: the prefab that an object names is expanded first,
 * then the object's own settings are laid over the result. `PlanObject`, `PlanPrefab` and `Merge`
 * call each other for this and share one planner, which holds the prefabs being expanded and a
 * running object count. Plans keep pointers to the nodes they were read from, so the documents and
 * the list passed in must outlive them.
 */
#include "engine/scene/content/ObjectPlan.h"

#include <algorithm>

#include "engine/core/text/Format.h"
#include "engine/core/text/Text.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/content/AssetStore.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {
namespace {

// An instance counts twice, once for its own node and once for the prefab's root. The limit
// catches prefabs that multiply without containing themselves: ten instances of the next prefab,
// six times over, make a million objects.
constexpr int kMostObjects = 200'000;

void Override(const Node*& setting, const Node& node, std::string_view key) {
    if (const Node* given = node.Find(key)) setting = given;
}

const Type& ComponentTypeOf(const Node& entry) {
    const std::string name = entry.key.substr(0, entry.key.find('#'));
    const Type* type = TypeRegistry::Get().Find(name);
    if (!type || !type->IsA(TypeOf<Component>())) entry.Fail(Format("unknown component type '{}'", name));
    if (!type->create) entry.Fail(Format("{} is abstract", name));
    return *type;
}

// Entries match by their whole key, so `Light` and `Light#2` are two components, while a second
// `Light` adds to the first. A field given again replaces the earlier node entirely, even if both
// are maps or lists, so each field key occurs once.
void MergeComponent(ObjectPlan& plan, const Node& entry) {
    auto component = std::ranges::find(plan.components, entry.key,
                                       [](const ComponentPlan& each) -> const std::string& { return each.entry->key; });
    if (component == plan.components.end())
        component = plan.components.insert(component, {&entry, &ComponentTypeOf(entry), {}});
    for (const Node& field : entry.AsMap()) {
        std::erase_if(component->fields, [&](const Node* earlier) { return earlier->key == field.key; });
        component->fields.push_back(&field);
    }
}

/// Among the first `count` children only: the ones that came from the prefab.
ObjectPlan* FindChild(ObjectPlan& parent, std::size_t count, std::string_view path) {
    // A path is followed one segment at a time, and the first child with a fitting name decides.
    // If the rest of the path is not below that child, later siblings of the same name are not
    // tried.
    const std::size_t slash = path.find('/');
    for (ObjectPlan& child : std::span(parent.children).first(count)) {
        if (child.names.back().text != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child
                                               : FindChild(child, child.children.size(), path.substr(slash + 1));
    }
    return nullptr;
}

class Planner {
public:
    ObjectPlan PlanObject(const Node& node, const std::string& defaultName = "Object") {
        if (++objectCount_ > kMostObjects) node.Fail("the prefabs expand without bound");
        if (!node.IsMap()) node.Fail("expected an object, which is a map");
        ObjectPlan plan;
        Blaming(node, [&] {
            const RecursionGuard guard;
            if (const Node* prefab = node.Find("prefab")) {
                Blaming(*prefab, [&] { plan = PlanPrefab("prefabs/" + prefab->AsText()); });
            }
            const Node* name = node.Find("name");
            // Without a name of its own, an instance repeats that of the prefab's root, now
            // recorded for this file as well. An `Enemy` prefab placed as `Boss` ends with two
            // names: `Enemy` from the prefab's file, then `Boss` from the placing file.
            std::string text = name ? name->AsText() : plan.isInstance ? plan.names.back().text : defaultName;
            // A replaced child may be written as a path such as `Arm/Hand`, of which only `Hand`
            // is its name.
            plan.names.push_back({text.substr(text.rfind('/') + 1), node.file.get()});
            // This overwrites the depth that came with the prefab's root, whose document is no
            // longer open here: an instance written in a scene gets 0.
            plan.nesting = Count(openPrefabs_);
            Merge(plan, node);
        });
        return plan;
    }

    ObjectPlan PlanPrefab(const std::string& path) {
        const Node* document = AssetStore::Get().Document(path);
        if (!document) throw ArgumentError(Format("unknown prefab '{}'", path));
        if (std::ranges::count(openPrefabs_, document) > 0)
            throw ArgumentError(Format("the prefab '{}' contains itself", path));
        openPrefabs_.push_back(document);
        ObjectPlan plan = PlanObject(*document, path.substr(path.rfind('/') + 1));
        openPrefabs_.pop_back();
        plan.isInstance = true;
        return plan;
    }

private:
    void Merge(ObjectPlan& plan, const Node& node) {
        node.AllowOnly(
            {"name", "prefab", "position", "rotation", "scale", "layer", "tag", "active", "components", "children"});
        Override(plan.position, node, "position");
        Override(plan.rotation, node, "rotation");
        Override(plan.scale, node, "scale");
        Override(plan.layer, node, "layer");
        Override(plan.tag, node, "tag");
        Override(plan.active, node, "active");
        if (const Node* components = node.Find("components")) {
            for (const Node& entry : components->AsMap()) MergeComponent(plan, entry);
        }
        if (const Node* children = node.Find("children")) {
            // Counted before the loop, so that children of the same list never override each
            // other: two new ones called `Coin` stay two objects.
            const std::size_t inherited = plan.children.size();
            for (const Node& child : children->AsList()) MergeChild(plan, inherited, child);
        }
    }

    void MergeChild(ObjectPlan& parent, std::size_t inherited, const Node& node) {
        const Node* name = node.IsMap() ? node.Find("name") : nullptr;
        // A child that matches an inherited one is merged into it, unless it names a prefab, which
        // replaces the inherited child with everything below it. Anything that is not a map goes
        // on to `PlanObject`, which rejects it.
        ObjectPlan* same = name ? FindChild(parent, inherited, name->AsText()) : nullptr;
        if (!same) {
            if (name && Text::Contains(name->text, "/"))
                name->Fail(Format("the prefab has no '{}' to override", name->text));
            parent.children.push_back(PlanObject(node));
        } else if (node.Find("prefab")) {
            *same = PlanObject(node);
        } else {
            Merge(*same, node);
        }
    }

    std::vector<const Node*> openPrefabs_;
    int objectCount_ = 0;
};

}  // namespace

std::vector<ObjectPlan> PlanObjects(const Node& list) {
    Planner planner;
    std::vector<ObjectPlan> plans;
    for (const Node& object : list.AsList()) plans.push_back(planner.PlanObject(object));
    return plans;
}

ObjectPlan PlanPrefab(const std::string& path) { return Planner().PlanPrefab(path); }

}  // namespace engine
