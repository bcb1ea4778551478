#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/content/ObjectPlan.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {

class Component;
class Transform;

/// Makes planned objects backstage: first all of them, then their fields, so that references can point anywhere.
/// Unless `Finish` succeeds, they go again with the builder.
class SceneBuilder final : ValueReader {
public:
    ~SceneBuilder() override;

    GameObject& Add(ObjectPlan plan);
    /// Reads the fields and answers the roots.
    std::vector<Ref<GameObject>> Finish();

private:
    static constexpr int kNone = -1;

    /// They are kept in hierarchy order, so everything below one is the range up to its `end`.
    struct Built {
        const ObjectPlan* plan;
        GameObject* object;
        int parent;
        int end = 0;
        std::vector<Component*> components{};  ///< as in the plan
    };

    void Build(const ObjectPlan& plan, int parent);
    void Place(const ObjectPlan& plan, GameObject& object);
    Object& FindInScene(const Node& reference, const Type& type) override;
    const Built& FindObject(const Node& reference, std::string_view path) const;
    const Built* FindBetween(int begin, int end, const Node& reference, std::string_view path) const;
    bool IsAt(int index, std::string_view path, const std::string* file) const;

    std::deque<ObjectPlan> plans_;
    std::vector<Ref<GameObject>> roots_;
    std::vector<Built> built_;
    std::map<std::string_view, std::vector<int>> byName_;
    int reading_ = kNone;
};

}  // namespace engine
