/*
 * Wraps each value of a call in a small tagged struct, so that the variadic Format stays a thin
 * template over the single function FormatList. Implicit constructors pick the tag: numbers keep
 * their value for specs such as {:02}, and the rest becomes text at once.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/types/EnumNames.h"

namespace engine {

// Declarations are enough, as the constructors that look inside these types are defined in the
// source file.
class Object;
class UntypedRef;
struct Vector2;
struct Vector3;

/// One argument of `Format`. Enumerations show as their names, objects and references as the object's name or "null".
struct FormatArgument {
    enum class Kind { Text, Integer, Float, Double };

    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(const char* value) : text(value ? value : "null") {}
    // char and bool are integral too, but these exact overloads win over the template below, so
    // true shows as "true" and not as 1.
    FormatArgument(char value) : text(1, value) {}
    FormatArgument(bool value) : text(value ? "true" : "false") {}
    FormatArgument(float value) : kind(Kind::Float), real(value) {}
    FormatArgument(double value) : kind(Kind::Double), real(value) {}
    template <class T>
    requires std::is_integral_v<T> FormatArgument(T value)
        : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
    template <class E>
    requires std::is_enum_v<E> FormatArgument(E value) : text(EnumName(value)) {}
    FormatArgument(const Vector2& value);
    FormatArgument(const Vector3& value);
    FormatArgument(const Object& value);
    FormatArgument(const Object* value);
    FormatArgument(const UntypedRef& value);

    // Tells which member counts: text, integer, or real for both Float and Double.
    Kind kind = Kind::Text;
    std::string text;
    long long integer = 0;
    double real = 0;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the `{}`, `{:02}`, `{:.1f}` ... of a pattern.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine
