/*
 * Keeps the registered types by name and in a list that puts each base before the types derived
 * from it, and the exceptions as a table from name to base name.
 */
#include "engine/core/types/TypeRegistry.h"

#include <algorithm>

#include "engine/core/text/Format.h"

namespace engine {
namespace {

// "engine::Gate" and "engine.Gate" both give "Gate". Without a separator `npos + 1` wraps to 0 and
// the whole name stays.
std::string_view WithoutNamespace(std::string_view name) { return name.substr(name.find_last_of(":.") + 1); }

}  // namespace

void TypeRegistry::Add(const Type& type) {
    const auto [entry, isNew] = byName_.emplace(type.name, &type);
    if (entry->second != &type) throw InvalidOperationError(Format("two types are called {}", type.name));
    if (!isNew) return;
    // An `Object` type whose bases do not lead to `Object` has left out `Base` somewhere in its
    // `Describe`.
    if (type.toObject && !type.IsA(TypeOf<Object>()))
        throw InvalidOperationError(Format("{} does not name its base", type.name));
    if (type.base) Add(*type.base);
    all_.push_back(&type);
}

bool TypeRegistry::IsException(std::string_view name) const { return exceptionBases_.contains(WithoutNamespace(name)); }

bool TypeRegistry::ExceptionDerivesFrom(std::string_view name, std::string_view baseName) const {
    const auto base = exceptionBases_.find(WithoutNamespace(name));
    if (base == exceptionBases_.end()) return false;
    // Climbs until a name has no entry. An exception does not count as derived from itself.
    return base->second == WithoutNamespace(baseName) || ExceptionDerivesFrom(base->second, baseName);
}

const Type* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName_.find(WithoutNamespace(name));
    return found == byName_.end() ? nullptr : found->second;
}

const Type* TypeRegistry::Find(const std::type_info& cppType) const {
    const auto found = std::ranges::find_if(all_, [&](const Type* type) { return *type->cppType == cppType; });
    return found == all_.end() ? nullptr : *found;
}

}  // namespace engine
