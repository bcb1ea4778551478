#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types/Type.h"
#include "engine/scene/GameObject.h"

namespace game {

/// Evaluates and lists member paths such as "Transform.position.x". A path starts at a component of the object, or,
/// when its first letter is lower case, at the object itself.
class MemberPathResolver {
public:
    using Paths = std::vector<std::string>;
    using Types = std::vector<const engine::Type*>;

    /// A missing member or a null value, even the last, throws `NullReferenceError`.
    static engine::Value GetValue(engine::Ref<engine::GameObject> target, std::string_view path);
    /// From the declared types alone. A path that leads nowhere throws `ArgumentError`.
    static const engine::Type& GetMemberType(engine::Ref<engine::GameObject> target, std::string_view path);
    static bool IsValidPath(std::string_view path);
    /// For a reference, the type that it points at.
    static const engine::Type& MemberValueType(const engine::Member& member);

    std::vector<std::string> ExcludedTypeNames;  ///< not descended into
    Types ExcludedTypes;                         ///< not descended into, nor listed as components
    Types AllowedTypes;                          ///< when there are any, nothing else is listed

    /// Completions of a partly typed path.
    Paths ListPathsUnder(engine::Ref<engine::GameObject> target, std::string_view path) const;
    Paths ListPathsFromObject(engine::Ref<engine::GameObject> target, int depth,
                              std::string_view extendPath = {}) const;
    Paths ListPathsFromType(const engine::Type& type, int level) const;
    Types ComponentTypes(engine::Ref<engine::GameObject> target) const;
    bool IsNotExcluded(const engine::Type& type, std::string_view typeName = {}) const;

private:
    bool IsAllowed(const engine::Type& type) const;
    void AppendBelow(Paths& paths, std::string_view prefix, const engine::Type& type, int level) const;
};

}  // namespace game
