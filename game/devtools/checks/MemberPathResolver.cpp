/*
 * Walks dotted member paths, either on live values or on type descriptions, and lists paths for
 * completion. `Split` gives both walks the same reading of a path: an optional component, then
 * members. The listings recurse between `ListPathsFromType` and `AppendBelow`, with a level that
 * falls by one per step. `ListPathsUnder` builds on both, and uses the `ArgumentError` of
 * `GetMemberType` to tell a half-typed name from a complete one.
 */
#include "game/devtools/checks/MemberPathResolver.h"

#include <algorithm>
#include <cctype>

#include "engine/Scripting.h"
#include "engine/core/text/Text.h"

namespace game {

using namespace engine;

namespace {

// Starts in lower case, so `Split` takes it for a member of the object and not for a component.
constexpr std::string_view kObjectEntry = "gameObject";
// Two levels give "Transform" and "Transform.position", but not "Transform.position.x".
constexpr int kCompletionDepth = 2;

struct SplitPath {
    std::string component;  ///< empty when the path starts at the object
    std::vector<std::string> members;
};

// "Transform.position.x" gives the component `Transform` and the members `position` and `x`;
// "name" gives no component and one member. An empty path means the object itself. Empty names are
// dropped, so "a..b" reads as "a.b", and a path of dots alone throws.
SplitPath Split(std::string_view path) {
    if (path.empty()) return {};
    SplitPath split{.members = Text::Split(path, '.')};
    std::erase(split.members, "");
    if (split.members.empty()) throw InvalidOperationError(Format("the path '{}' holds no name", path));
    // The check above ensures a first character to look at. The cast is needed because
    // `std::islower` is undefined for negative `char` values. A name that starts with an
    // underscore also counts as a component.
    if (!std::islower(static_cast<unsigned char>(split.members.front().front()))) {
        split.component = split.members.front();
        split.members.erase(split.members.begin());
    }
    return split;
}

std::vector<const Member*> MembersOf(const Type& type, bool propertiesFirst) {
    std::vector<const Member*> members = type.AllMembers();
    std::stable_partition(members.begin(), members.end(), [&](const Member* each) {
        return (each->kind == Member::Kind::Property) == propertiesFirst;
    });
    return members;
}

/// The prefixes of `base`, then its members that start with `filter`.
MemberPathResolver::Paths Completions(std::string_view base, const Type& type, std::string_view filter) {
    // A trailing dot would otherwise be doubled in the paths built below.
    if (base.ends_with('.')) base.remove_suffix(1);
    MemberPathResolver::Paths paths;
    for (std::size_t dot = base.find('.'); dot != std::string_view::npos; dot = base.find('.', dot + 1))
        paths.emplace_back(base.substr(0, dot));
    paths.emplace_back(base);
    for (const Member* member : MembersOf(type, true)) {
        if (member->name.starts_with(filter)) paths.push_back(Format("{}.{}", base, member->name));
    }
    return paths;
}

}  // namespace

Value MemberPathResolver::GetValue(Ref<GameObject> target, std::string_view path) {
    const auto leadsNowhere = [&](const std::string& name) {
        return NullReferenceError(Format("the path '{}' on {} finds no value at '{}'", path, target, name));
    };
    const SplitPath split = Split(path);
    Value value = Value::OfObject(*target);
    if (!split.component.empty()) {
        const Ref<Component> component = target->GetComponentByName(split.component);
        if (!component) throw leadsNowhere(split.component);
        value = Value::OfObject(*component);
    }
    for (const std::string& name : split.members) {
        // Dereferenced at each step, so the next name is looked up on the object pointed at and
        // not on the reference.
        value = value.Get(name).Dereferenced();
        if (!value) throw leadsNowhere(name);
    }
    return value;
}

const Type& MemberPathResolver::GetMemberType(Ref<GameObject> target, std::string_view path) {
    const SplitPath split = Split(path);
    const Type* type = &target->GetType();
    if (!split.component.empty()) {
        const Ref<Component> component = target->GetComponentByName(split.component);
        if (!component) throw ArgumentError(Format("{} has no component {}", target, split.component));
        type = &component->GetType();
    }
    // The walk starts at the actual type of the object or component and then goes by declared
    // types, so a member that only a derived class adds is not found further down.
    for (const std::string& name : split.members) {
        const Member* member = type->FindMember(name);
        if (!member) throw ArgumentError(Format("{} has no member '{}'", type->name, name));
        type = &MemberValueType(*member);
    }
    return *type;
}

// An empty path and a trailing dot both pass, as they occur while a path is being typed.
bool MemberPathResolver::IsValidPath(std::string_view path) {
    return !path.starts_with('.') && !Text::Contains(path, "..") &&
           path.find_first_of(" \t\r\n") == std::string_view::npos;
}

const Type& MemberPathResolver::MemberValueType(const Member& member) {
    const Type& type = member.type();
    return type.target ? type.element() : type;
}

bool MemberPathResolver::IsNotExcluded(const Type& type, std::string_view typeName) const {
    return std::ranges::count(ExcludedTypes, &type) == 0 && std::ranges::count(ExcludedTypeNames, typeName) == 0;
}

// An empty list allows everything. Types are matched by address, so a type derived from an allowed
// one is not itself allowed.
bool MemberPathResolver::IsAllowed(const Type& type) const {
    return AllowedTypes.empty() || std::ranges::count(AllowedTypes, &type) > 0;
}

MemberPathResolver::Types MemberPathResolver::ComponentTypes(Ref<GameObject> target) const {
    Types types;
    for (const Ref<Component>& component : target->GetComponents<Component>()) {
        if (IsNotExcluded(component->GetType())) types.push_back(&component->GetType());
    }
    return types;
}

void MemberPathResolver::AppendBelow(Paths& paths, std::string_view prefix, const Type& type, int level) const {
    for (const std::string& entry : ListPathsFromType(type, level)) paths.push_back(Format("{}.{}", prefix, entry));
}

// The level alone stops the recursion, so types that refer to themselves are cut off too. A member
// whose type is not allowed is left out but can still be descended into: with only the type of `x`
// allowed, level 2 omits `position` yet lists `position.x`.
MemberPathResolver::Paths MemberPathResolver::ListPathsFromType(const Type& type, int level) const {
    Paths paths;
    for (const Member* member : MembersOf(type, false)) {
        const Type& valueType = MemberValueType(*member);
        const bool excludedByName = std::ranges::count(ExcludedTypeNames, valueType.name) > 0;
        if (AllowedTypes.empty() || (IsAllowed(valueType) && !excludedByName)) paths.push_back(member->name);
        if (level >= 2 && IsNotExcluded(valueType, valueType.name))
            AppendBelow(paths, member->name, valueType, level - 1);
    }
    return paths;
}

MemberPathResolver::Paths MemberPathResolver::ListPathsFromObject(Ref<GameObject> target, int depth,
                                                                  std::string_view extendPath) const {
    if (depth < 1) throw IndexError("the depth must be at least 1");
    Paths paths;
    if (IsAllowed(TypeOf<GameObject>())) paths.emplace_back(kObjectEntry);
    AppendBelow(paths, kObjectEntry, TypeOf<GameObject>(), depth - 1);
    for (const Type* type : ComponentTypes(target)) {
        if (IsAllowed(*type)) paths.push_back(type->name);
        if (depth > 1) AppendBelow(paths, type->name, *type, depth - 1);
    }
    if (!extendPath.empty()) AppendBelow(paths, extendPath, GetMemberType(target, extendPath), depth - 1);
    return paths;
}

MemberPathResolver::Paths MemberPathResolver::ListPathsUnder(Ref<GameObject> target, std::string_view path) const {
    path = Text::Trim(path);
    if (!IsValidPath(path)) throw ArgumentError(Format("not a member path: {}", path));
    const std::size_t lastDot = path.rfind('.');
    if (lastDot == std::string_view::npos) return ListPathsFromObject(target, kCompletionDepth);
    try {
        return Completions(path, GetMemberType(target, path), {});
    } catch (const ArgumentError&) {
        // The last name is still being typed.
        const std::string_view base = path.substr(0, lastDot);
        // For "Transform.pos" the base is "Transform" and the filter "pos", which keeps
        // "Transform.position". If the base leads nowhere as well, this second `ArgumentError`
        // reaches the caller.
        return Completions(base, GetMemberType(target, base), path.substr(lastDot + 1));
    }
}

}  // namespace game
