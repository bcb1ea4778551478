#pragma once

#include <string>
#include <vector>

#include "engine/core/text/Node.h"
#include "engine/core/types/Type.h"

namespace engine {

struct ComponentPlan {
    const Node* entry = nullptr;  ///< where it was first written; its key is "Type" or "Type#label"
    const Type* type = nullptr;
    std::vector<const Node*> fields;
};

/// An object of a scene or prefab with its prefabs expanded and its overrides merged. It points into the documents.
struct ObjectPlan {
    /// What one file calls the object: a prefab's root keeps its own name there, whatever an instance is called.
    struct Name {
        std::string text;
        const std::string* file;
    };

    std::vector<Name> names;  ///< the object gets the last
    bool isInstance = false;
    int nesting = 0;  ///< how many prefabs deep it was written
    const Node* position = nullptr;
    const Node* rotation = nullptr;
    const Node* scale = nullptr;
    const Node* layer = nullptr;
    const Node* tag = nullptr;
    const Node* active = nullptr;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
};

/// These throw for anything unknown or misshapen, and for prefabs that contain themselves or expand without bound.
std::vector<ObjectPlan> PlanObjects(const Node& list);
/// By its path under the content folder, without the extension.
ObjectPlan PlanPrefab(const std::string& path);

}  // namespace engine
