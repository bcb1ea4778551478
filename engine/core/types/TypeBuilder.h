/*
 * Turns a C++ type into a `Type` table. `TypeOf` keeps one static table for each type, and its
 * constructor runs `Build`, which picks the kind at compile time and stores small functions that
 * cast `void*` back to the real type. For classes and records, `DescribeClass` passes a
 * `TypeBuilder` to their `Describe`, which adds the members, methods and settings. Other types are
 * noted as getters that are not called during the build, so types may refer to each other in
 * rings; only `Base` builds another table at once.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/types/MathTypes.h"
#include "engine/core/types/Type.h"

namespace engine {

// An incomplete type is enough, since `NoteOverrides` only names the type of pointers to its
// members.
class Component;

namespace detail {

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
// Qualifiers and references are stripped, so a `const std::string&` parameter is listed as
// `std::string`, the type that `Method::Invoke` compares. A `noexcept` function matches none of
// the pointer forms.
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Parameters = std::tuple<std::remove_cvref_t<A>...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {};

/// A getter may answer with a pointer or reference to an object, or with a view of a text.
template <class R>
struct Stored {
    using Type = R;
};
// `PropertyType` strips the reference first, so a getter that returns `R&` arrives here as `R` and
// its result is kept as a reference to the object, not as a copy of it.
template <std::derived_from<Object> R>
struct Stored<R> {
    using Type = Ref<R>;
};
template <std::derived_from<Object> R>
struct Stored<R*> {
    using Type = Ref<R>;
};
// The result outlives the getter's call, so it needs a text of its own rather than a view.
template <>
struct Stored<std::string_view> {
    using Type = std::string;
};

}  // namespace detail

/// What a type's `Describe` writes to, a line for each thing:
///
///     void Gate::Describe(TypeBuilder<Gate>& type) {
///         type.Base<Behaviour>();
///         type.Field("Speed", &Gate::Speed);
///         type.State("IsOpen", &Gate::IsOpen);
///         type.Method("Open", &Gate::Open);
///     }
///
/// Members may be numbers, flags, texts, scoped enumerations, maths values, `Ref`s, records with a `Describe` of their
/// own, and vectors, deques (use one for flags), arrays, maps, optionals and smart pointers of these.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type_(type) {}

    /// Every component and asset names its direct base, first.
    template <class B>
    void Base() {
        type_.base = &TypeOf<B>();
        // The way from `void*` to `B*` must go through `T*`, because the base may not lie at the
        // start of `T`.
        type_.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        // This overwrites every phase, so an `Order` given before `Base` would be lost.
        for (std::size_t i = 0; i < kCallbackCount; ++i) type_.order[i] = type_.base->order[i];
    }

    // `C` may be a base of `T`, as for a member that `T` inherits; the pointer converts to a
    // member of `T` when passed on.
    template <class F, class C>
    void Field(const char* name, F C::*field) {
        AddField<F>(name, Member::Kind::Field, field);
    }
    template <class F, class C>
    void State(const char* name, F C::*field) {
        AddField<F>(name, Member::Kind::State, field);
    }

    /// `getter` is a member function, or a function of `T&`.
    template <class Getter>
    void Property(const char* name, Getter getter) {
        using V = PropertyType<Getter>;
        // `result` must already hold a constructed `V`, because the getter's answer is assigned to
        // it. `Member::Read` makes one with `MakeValue`.
        Add(name, Member::Kind::Property, &TypeOf<V>).get = [getter](void* self, void* result) {
            *static_cast<V*>(result) = std::invoke(getter, *static_cast<T*>(self));
        };
    }
    template <class Getter, class Setter>
    void Property(const char* name, Getter getter, Setter setter) {
        Property(name, getter);
        // `back()` is the property that the line above has just added. The setter is handed the
        // type that the getter stores, whatever its own parameter is.
        type_.members.back().set = [setter](void* self, const void* value) {
            std::invoke(setter, *static_cast<T*>(self), *static_cast<const PropertyType<Getter>*>(value));
        };
    }

    /// Annotates the member described last.
    void Annotate(Annotation annotation) { type_.members.back().annotations.push_back(std::move(annotation)); }

    /// Callable by name: from scripted steps, messages, delayed calls and clip events. `method` is a member function,
    /// a static one, or a lambda of `T&`. A result other than a `Routine` is dropped.
    template <class F>
    void Method(const char* name, F method) {
        // A lambda gets an empty parameter list, so it can take nothing but `T&`. The null tuple
        // pointer is never followed; it only carries the types to `AddMethod`.
        if constexpr (std::is_class_v<F>) {
            AddMethod(name, method, static_cast<std::tuple<>*>(nullptr));
        } else {
            AddMethod(name, method, static_cast<typename detail::Signature<F>::Parameters*>(nullptr));
        }
    }

    /// Lower numbers run first in that phase; the default is the base's, or 0. The game's are in game/PhaseOrder.h.
    void Order(Callback callback, int order) { type_.order[static_cast<std::size_t>(callback)] = order; }

    /// Content writes the record as a list of its fields.
    void Tuple() { type_.isTuple = true; }

    /// Content writes the type in a form of its own: `reader(T&, const Node&, ValueReader&)`.
    template <class Reader>
    void ReadWith(Reader reader) {
        type_.read = [reader](void* self, const Node& node, ValueReader& values) {
            std::invoke(reader, *static_cast<T*>(self), node, values);
        };
    }

    /// The asset is a file with one of these extensions, not YAML: `decoder(T&, const std::string& bytes)` may throw.
    template <class Decoder>
    void DecodeWith(std::vector<std::string> extensions, Decoder decoder) {
        type_.extensions = std::move(extensions);
        type_.decode = [decoder](void* self, const std::string& bytes) {
            std::invoke(decoder, *static_cast<T*>(self), bytes);
        };
    }

private:
    template <class Getter>
    using PropertyType = typename detail::Stored<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>::Type;

    // The reference lasts only until the next member is added, as the growing vector may move its
    // items.
    Member& Add(const char* name, Member::Kind kind, TypeGetter valueType) {
        return type_.members.emplace_back(Member{name, kind, &type_, valueType});
    }

    template <class F>
    void AddField(const char* name, Member::Kind kind, F T::*field) {
        Add(name, kind, &TypeOf<F>).address = [field](void* self) -> void* { return &(static_cast<T*>(self)->*field); };
    }

    template <class F, class... A>
    void AddMethod(const char* name, F method, std::tuple<A...>*) {
        // True for a plain function pointer, which is how a static method arrives; a member
        // function pointer or a lambda gives false and is invoked on `self`.
        constexpr bool isStatic = std::is_pointer_v<F>;
        // Arguments are passed as the caller's own values, not copies, so a method with a
        // non-const reference parameter can change them. `decltype(auto)` keeps the exact result
        // type for the `Routine` test below.
        auto call = [method]([[maybe_unused]] void* self, A&... arguments) -> decltype(auto) {
            if constexpr (isStatic) {
                return method(arguments...);
            } else {
                return std::invoke(method, *static_cast<T*>(self), arguments...);
            }
        };
        constexpr bool returnsRoutine = std::is_same_v<std::invoke_result_t<decltype(call), void*, A&...>, Routine>;
        // Neither the number nor the types of `values` are checked here. `Method::Invoke` compares
        // them with `parameters` first, and a direct use of `call` must do the same.
        auto unpack = [call](void* self, [[maybe_unused]] std::span<const Value> values) {
            return [&]<std::size_t... I>(std::index_sequence<I...>) {
                if constexpr (returnsRoutine) {
                    return call(self, *static_cast<A*>(values[I].address)...);
                } else {
                    call(self, *static_cast<A*>(values[I].address)...);
                    return Routine();
                }
            }
            (std::index_sequence_for<A...>());
        };
        type_.methods.push_back({name, &type_, {&TypeOf<A>...}, isStatic, returnsRoutine, unpack});
    }

    Type& type_;
};

namespace detail {

// The caller vouches that a `T` lies at exactly this address, and that it may be changed if the
// result is written to.
template <class T>
T& Cast(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

template <class T>
void DescribeNumber(Type& type) {
    type.getNumber = [](const void* value) { return static_cast<double>(Cast<T>(value)); };
    type.setNumber = [](void* value, double number) {
        if constexpr (std::is_same_v<T, bool>) {
            Cast<T>(value) = number != 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            Cast<T>(value) = static_cast<T>(number);
        } else {
            using Whole =
                typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
            using Limits = std::numeric_limits<Whole>;
            // The limits are tested before the cast, since casting a number that does not fit is
            // undefined. For an int, 3.9 gives 3, -3.9 gives -3 and 3e9 gives 2147483647. NaN
            // fails both comparisons and ends as the lowest value.
            const bool tooHigh = number >= static_cast<double>(Limits::max());
            const bool inRange = !tooHigh && number > static_cast<double>(Limits::min());
            Cast<T>(value) = static_cast<T>(inRange   ? static_cast<Whole>(number)
                                            : tooHigh ? Limits::max()
                                                      : Limits::min());
        }
    };
}

template <class T>
void DescribeHolder(Type& type) {
    using E = std::remove_cvref_t<decltype(*std::declval<T&>())>;
    type.element = &TypeOf<E>;
    type.target = [](void* holder) -> Value {
        if (!Cast<T>(holder)) return {};
        E* element = const_cast<E*>(&*Cast<T>(holder));
        if constexpr (std::is_polymorphic_v<E>) {
            // The element may be of a class derived from `E`, so its real type and the start of
            // the whole object are looked up. If that type is not registered, it is seen as an
            // `E`.
            return MostDerived(TypeOf<E>(), element, typeid(*element), dynamic_cast<void*>(element));
        } else {
            return Value::Of(*element);
        }
    };
    type.adopt = [](void* holder, void* element) {
        // Takes ownership at once. The address must be that of the `E` part, so a derived object
        // has to be upcast before it comes here.
        std::unique_ptr<E> owned(static_cast<E*>(element));
        if constexpr (requires(T optional) { optional.has_value(); }) {
            // An optional stores its element inside itself, so the value is moved in and the
            // separate allocation is freed on return. Smart pointers take over the allocation
            // itself.
            Cast<T>(holder) = owned ? T(std::move(*owned)) : T();
        } else {
            Cast<T>(holder) = std::move(owned);
        }
    };
}

template <class T>
void DescribeList(Type& type) {
    type.element = &TypeOf<typename T::value_type>;
    type.size = [](const void* list) { return Cast<T>(list).size(); };
    type.item = [](void* list, std::size_t index) -> void* { return &Cast<T>(list)[index]; };
    type.resize = [](void* list, std::size_t size) {
        // Clearing first makes every element a fresh default instead of keeping old ones.
        // `std::array` has no `clear`, so it stays as it is and only reports whether its size
        // matches.
        if constexpr (requires(T growing) { growing.clear(); }) {
            Cast<T>(list).clear();
            Cast<T>(list).resize(size);
        }
        return Cast<T>(list).size() == size;
    };
}

template <class T>
void DescribeMap(Type& type) {
    using K = typename T::key_type;
    type.key = &TypeOf<K>;
    type.element = &TypeOf<typename T::mapped_type>;
    type.size = [](const void* map) { return Cast<T>(map).size(); };
    type.resize = [](void* map, std::size_t) { return Cast<T>(map).clear(), true; };
    // Walks from the beginning, so a visit to all entries of a `std::map` by index takes quadratic
    // time. `i` must be below the size.
    type.item = [](void* map, std::size_t i) -> void* { return &std::next(Cast<T>(map).begin(), i)->second; };
    type.keyAt = [](void* map, std::size_t i) -> const void* { return &std::next(Cast<T>(map).begin(), i)->first; };
    // Adds a default element for a new key; for one already there it returns the existing element.
    type.insert = [](void* map, const void* key) -> void* { return &Cast<T>(map)[Cast<K>(key)]; };
}

/// An inherited callback's address has the type of a member of `Component`; an override's does not.
template <class T>
void NoteOverrides(Type& type) {
    using Inherited = void (Component::*)();
    // The lines must stay in the order of `Callback`, whose values index this array. An override
    // in a class between `Component` and `T` counts too, because the pointer then names that
    // class. The result has meaning only for components.
    const bool inherits[kCallbackCount] = {// clang-format off
        requires { { &T::Awake } -> std::same_as<Inherited>; },
        requires { { &T::Start } -> std::same_as<Inherited>; },
        requires { { &T::FixedUpdate } -> std::same_as<Inherited>; },
        requires { { &T::Update } -> std::same_as<Inherited>; },
        requires { { &T::LateUpdate } -> std::same_as<Inherited>; },
        requires { { &T::OnDrawGizmos } -> std::same_as<Inherited>; },
        requires { { &T::OnGUI } -> std::same_as<Inherited>; },
// clang-format on
};  // namespace detail
for (std::size_t i = 0; i < kCallbackCount; ++i) type.overrides[i] = !inherits[i];
}  // namespace engine

template <class T>
void DescribeClass(Type& type) {
    if constexpr (std::is_base_of_v<Object, T>) {
        type.toObject = [](void* self) -> Object* { return static_cast<T*>(self); };
        NoteOverrides<T>(type);
    }
    TypeBuilder<T> builder(type);
    // A free `Describe` is preferred over a member one. A class that merely inherits a `Describe`
    // taking its base's builder does not compile, so each class needs its own.
    if constexpr (requires { Describe(builder); }) {
        Describe(builder);
    } else {
        T::Describe(builder);
    }
}

template <class T>
void Build(Type& type) {
    using Kind = Type::Kind;
    type.cppType = &typeid(T);
    type.name = SimpleName(typeid(T));
    // An abstract type, or one without a default constructor, keeps a null `create`, which
    // `MakeValue` and `MakeObject` report as an error.
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> void* { return new T(); };
        type.destroy = [](void* value) { std::default_delete<T>()(static_cast<T*>(value)); };
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        type.assign = [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); };
    }

    if constexpr (std::is_enum_v<T>) {
        type.kind = Kind::Enum;
        type.enumerators = Enumerators<T>();
        DescribeNumber<T>(type);
    } else if constexpr (std::is_arithmetic_v<T>) {
        type.kind = std::is_same_v<T, bool> ? Kind::Bool : std::is_integral_v<T> ? Kind::Integer : Kind::Real;
        DescribeNumber<T>(type);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Tested before lists, since `std::string` has an iterator as well and would be taken for
        // one.
        type.kind = Kind::Text;
        type.name = "string";
    } else if constexpr (std::is_base_of_v<UntypedRef, T>) {
        using Target = typename T::Target;
        type.kind = Kind::Reference;
        type.element = &TypeOf<Target>;
        type.target = [](void* ref) { return Cast<T>(ref) ? Value::OfObject(*Cast<T>(ref).GetObject()) : Value(); };
        // The cast is unchecked: `object` must be null or really a `Target`.
        type.setReference = [](void* ref, Object* object) { Cast<T>(ref) = static_cast<Target*>(object); };
    } else if constexpr (requires { typename T::mapped_type; }) {
        // Maps have iterators too, so this test must come before the one for lists.
        type.kind = Kind::Map;
        DescribeMap<T>(type);
    } else if constexpr (requires { typename T::iterator; }) {
        type.kind = Kind::List;
        DescribeList<T>(type);
    } else if constexpr (requires(T & holder) { *holder, holder.reset(); }) {
        type.kind = Kind::Holder;
        DescribeHolder<T>(type);
    } else {
        type.kind = std::is_base_of_v<Object, T> ? Kind::Object : Kind::Record;
        DescribeClass<T>(type);
        // Only types described from outside are copied whole. Other records and objects leave
        // `assign` null, so `CopyValue` goes through their fields and can redirect the references
        // in them.
        if constexpr (std::is_copy_assignable_v<T> && requires(TypeBuilder<T> builder) { Describe(builder); }) {
            type.assign = [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); };
        }
    }
}

}  // namespace detail

// The table is a function's static: built once, even with several threads, and never moved, so
// types can be compared by address. Asking for the same type while its table is being built is
// undefined, which is why `Build` stores `&TypeOf<...>` without calling it.
template <class T>
const Type& TypeOf() {
    static const struct Built : Type {
        Built() { detail::Build<T>(*this); }
    } type;
    return type;
}

// Built once, in Type.cpp, to spare every other file the work.
extern template const Type& TypeOf<bool>();
extern template const Type& TypeOf<int>();
extern template const Type& TypeOf<float>();
extern template const Type& TypeOf<std::string>();
extern template const Type& TypeOf<Object>();

}  // namespace engine
