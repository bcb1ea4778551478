#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/types/EnumNames.h"

namespace engine {

struct Node;
class ValueReader;

/// Types refer to each other in rings, so they hold the way to a type rather than the type.
using TypeGetter = const Type& (*)();

/// The description of `T`, built on first use. Include TypeBuilder.h to call it.
template <class T>
const Type& TypeOf();

/// A value of any described type, by address.
struct Value {
    const Type* type = nullptr;
    void* address = nullptr;
    std::shared_ptr<void> temporary{};  ///< keeps a property's result alive

    template <class T>
    static Value Of(T& value) {
        return {&TypeOf<std::remove_const_t<T>>(), const_cast<std::remove_const_t<T>*>(&value)};
    }
    /// As its most derived type.
    static Value OfObject(const Object& object);

    explicit operator bool() const { return address != nullptr; }

    /// Null unless it is exactly a `T`.
    template <class T>
    T* As() const;
    /// What a reference or holder points at (which may be nothing); any other value as it is.
    Value Dereferenced() const;
    /// The property or else the field of that name; nothing when there is neither.
    Value Get(std::string_view memberName) const;
};

/// A note for tools on a member; it has no effect on the game.
struct Annotation {
    std::string name;
    TypeGetter type = nullptr;
    int number = 0;
};

struct Member {
    enum class Kind {
        Field,     ///< a setting: `Instantiate` copies it
        State,     ///< a field that the running game fills: not copied
        Property,  ///< computed; content can set it when it has a setter
    };

    std::string name;
    Kind kind = Kind::Field;
    const Type* owner = nullptr;
    TypeGetter type = nullptr;
    std::function<void*(void* self)> address{};
    std::function<void(void* self, void* result)> get{};
    std::function<void(void* self, const void* value)> set{};
    std::vector<Annotation> annotations{};

    bool IsWritable() const { return kind != Kind::Property || set; }
    /// A field in place, or a property's result.
    Value Read(const Value& self) const;
};

struct Method {
    std::string name;
    const Type* owner = nullptr;
    std::vector<TypeGetter> parameters;
    bool isStatic = false;
    bool returnsRoutine = false;
    std::function<Routine(void* self, std::span<const Value> arguments)> call;

    /// The routine is empty unless the method is a coroutine. Arguments that do not fit throw `ArgumentError`.
    Routine Invoke(Object& self, std::span<const Value> arguments = {}) const;
};

/// What the engine calls on a component, for those that override it.
enum class Callback { Awake, Start, FixedUpdate, Update, LateUpdate, OnDrawGizmos, OnGUI };
inline constexpr std::size_t kCallbackCount = 7;

/// Everything the engine knows of a type. One table serves loading, copying, animation, calls by name and printing.
struct Type {
    enum class Kind {
        Bool,
        Integer,
        Real,
        Text,
        Enum,
        Record,
        Object,
        Reference,  ///< `Ref<T>`
        Holder,     ///< `std::optional`, `std::unique_ptr` or `std::shared_ptr`
        List,
        Map,
    };

    std::string name;
    Kind kind = Kind::Record;
    const std::type_info* cppType = nullptr;
    const Type* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    void* (*create)() = nullptr;  ///< null for an abstract type
    void (*destroy)(void*) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;  ///< for values that hold no references

    // Bool, Integer, Real, Enum
    double (*getNumber)(const void*) = nullptr;
    void (*setNumber)(void*, double) = nullptr;  ///< whole types round toward zero and saturate
    std::span<const Enumerator> enumerators;

    // Record, Object
    std::vector<Member> members;  ///< its own; see `AllMembers`
    std::vector<Method> methods;
    bool isTuple = false;  ///< written as a list of its fields, like a vector
    std::function<void(void* value, const Node&, ValueReader&)> read;

    // Components
    bool overrides[kCallbackCount] = {};
    int order[kCallbackCount] = {};

    // Assets that are not described in YAML
    std::vector<std::string> extensions;
    std::function<void(void* asset, const std::string& bytes)> decode;

    // Reference, Holder, List, Map
    TypeGetter element = nullptr;
    TypeGetter key = nullptr;
    Value (*target)(void*) = nullptr;
    void (*setReference)(void*, Object*) = nullptr;
    void (*adopt)(void* holder, void* newElement) = nullptr;  ///< takes what `element().create` made, or null
    std::size_t (*size)(const void*) = nullptr;
    bool (*resize)(void*, std::size_t) = nullptr;  ///< false for a fixed list of another size; a map only empties
    void* (*item)(void*, std::size_t) = nullptr;
    const void* (*keyAt)(void*, std::size_t) = nullptr;
    void* (*insert)(void* map, const void* key) = nullptr;

    bool IsNumber() const { return getNumber != nullptr; }
    bool IsA(const Type& other) const;
    /// `value`, which is of this type, seen as one of its bases.
    void* Upcast(void* value, const Type& to) const;

    /// These include the bases'. A property wins over a field of the same name.
    const Member* FindMember(std::string_view memberName) const;
    const Member* FindWritableMember(std::string_view memberName) const;
    const Method* FindMethod(std::string_view methodName) const;
    /// The bases' first.
    std::vector<const Member*> AllMembers() const;
    std::vector<const Method*> AllMethods() const;

    /// A default value that owns itself.
    Value MakeValue() const;
    std::unique_ptr<Object> MakeObject() const;

    Object* (*toObject)(void*) = nullptr;
};

/// The most derived registered type of a polymorphic record; `declared` when that is not registered.
Value MostDerived(const Type& declared, void* address, const std::type_info& dynamicType, void* dynamicAddress);

template <class T>
T* Value::As() const {
    return type && *type->cppType == typeid(T) ? static_cast<T*>(address) : nullptr;
}

}  // namespace engine
