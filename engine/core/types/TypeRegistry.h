#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Slot.h"
#include "engine/core/types/TypeBuilder.h"

namespace engine {

/// The types that content and scripts can name: components, records chosen by a `type` key, and exceptions.
class TypeRegistry {
public:
    static TypeRegistry& Get() { return Slot<TypeRegistry>(); }

    /// Its bases come with it.
    template <class T>
    void Add() {
        Add(TypeOf<T>());
    }
    void Add(const Type& type);

    /// Exceptions have no members to describe, only their place in the family.
    template <class Exception, class Base>
    void AddException() {
        exceptionBases_[SimpleName(typeid(Exception))] = SimpleName(typeid(Base));
    }
    bool IsException(std::string_view name) const;
    bool ExceptionDerivesFrom(std::string_view name, std::string_view baseName) const;

    /// A namespace before the name is ignored. Null when there is none.
    const Type* Find(std::string_view name) const;
    const Type* Find(const std::type_info& cppType) const;
    /// In the order of registration.
    const std::vector<const Type*>& All() const { return all_; }

private:
    std::vector<const Type*> all_;
    std::map<std::string, const Type*, std::less<>> byName_;
    std::map<std::string, std::string, std::less<>> exceptionBases_;
};

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
