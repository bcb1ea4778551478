#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Enumerator {
    std::string name;
    int value = 0;
};

namespace detail {

// A scoped enumeration needs no description: the compiler spells out the names of template arguments, so we ask it
// about every value that the game uses, which are -1 to 62 and the single bits above.
constexpr int kProbedValueCount = 64 + 25;
constexpr int ProbedValue(int index) { return index < 64 ? index - 1 : 1 << (index - 58); }

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}
template <class E, int... Index>
const char* SpellProbedValues(std::integer_sequence<int, Index...>) {
    return SpellValues<static_cast<E>(ProbedValue(Index))...>();
}

std::vector<Enumerator> ParseEnumerators(std::string_view spelling);
std::string NameOf(std::span<const Enumerator> enumerators, int value);
std::optional<int> ValueOf(std::span<const Enumerator> enumerators, std::string_view name);

}  // namespace detail

/// The declared values of a scoped enumeration, ascending.
template <class E>
const std::vector<Enumerator>& Enumerators() {
    static const std::vector<Enumerator> enumerators = detail::ParseEnumerators(
        detail::SpellProbedValues<E>(std::make_integer_sequence<int, detail::kProbedValueCount>()));
    return enumerators;
}

/// A value without a name gives its digits.
template <class E>
std::string EnumName(E value) {
    return detail::NameOf(Enumerators<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::ValueOf(Enumerators<E>(), name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine
