/*
 * Recovers the names of an enumeration from the text that the compiler gives for a list of probed
 * values, and looks names and values up in the resulting table. Position in the list is what ties
 * a name to its value.
 */
#include "engine/core/types/EnumNames.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text/Text.h"

namespace engine::detail {

// GCC spells "... Values = {(Kind)-1, game::Kind::First, ...}]", and Clang "... Values = <-1, game::Kind::First,
// ...>]".
std::vector<Enumerator> ParseEnumerators(std::string_view spelling) {
    constexpr std::string_view kOpening = "Values = {";
    // Both openings have the same length, so this skips "{" or "<" alike; the next line drops the
    // closing two characters.
    spelling.remove_prefix(spelling.find("Values = ") + kOpening.size());
    spelling.remove_suffix(2);

    std::vector<Enumerator> enumerators;
    int index = 0;
    for (const std::string& item : Text::Split(spelling, ',')) {
        // Counts unnamed items too, or later names would shift: item 0 is -1, item 63 is 62, item
        // 64 is 64 and item 65 is 128.
        const int value = ProbedValue(index++);
        // "game::Kind::First" gives "First" and "(Kind)-1" gives "-1", which the next test
        // refuses. With no separator, npos + 1 is 0 and the whole item stays.
        std::string name = item.substr(item.find_last_of(":) ") + 1);
        const bool isName = !name.empty() && std::isalpha(static_cast<unsigned char>(name.front()));
        // In a narrow enumeration the high bits wrap round to values that have been seen.
        if (isName && !ValueOf(enumerators, name)) enumerators.push_back({std::move(name), value});
    }
    return enumerators;
}

std::string NameOf(std::span<const Enumerator> enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : found->name;
}

// Matches exact names alone, so digits that NameOf gave for an unnamed value do not read back.
std::optional<int> ValueOf(std::span<const Enumerator> enumerators, std::string_view name) {
    const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace engine::detail
