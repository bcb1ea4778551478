/*
 * Splits, joins, trims and converts text without regard to the locale. Case mapping decodes UTF-8
 * to code points, maps them and encodes them again, while the number parsers share one strict
 * template.
 */
#include "engine/core/text/Text.h"

#include <utf8proc.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class T>
std::optional<T> Parse(std::string_view text) {
    // from_chars takes no plus sign, so "+5" is cut to "5". "+-5" keeps its plus and fails below,
    // instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end must be reached, so "12px" and "5 " fail. from_chars also accepts "inf" and "nan",
    // which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Text::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        // At the last part `end` is npos and substr takes the rest. "a,,b" gives "a", "" and "b",
        // and an empty text gives one empty part.
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string Text::Join(std::span<const std::string> parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        // Compares addresses to spot the first part, so an empty first part is still followed by a
        // separator.
        if (&part != parts.data()) joined += separator;
        joined += part;
    }
    return joined;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Text::Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 without end, so it leaves the text unchanged. Replaced text
    // is not searched again: "a" to "aa" turns "aa" into "aaaa" and stops.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Text::ToUpper(std::string_view text) {
    std::u32string codePoints = Decode(text);
    // Maps one code point to one, so their number stays the same, though the length in bytes may
    // change.
    for (char32_t& codePoint : codePoints) codePoint = utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint));
    return Encode(codePoints);
}

std::u32string Text::Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
        codePoints += length > 0 ? static_cast<char32_t>(codePoint) : kReplacementCharacter;
        // A bad byte is skipped alone, so reading resumes at the next one and the loop must end:
        // "A", 0xFF, "B" gives three code points.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return codePoints;
}

std::string Text::Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        // UTF-8 needs at most 4 bytes. A value above U+10FFFF encodes to 0 bytes and so adds
        // nothing.
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes));
    }
    return text;
}

std::optional<int> Text::ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> Text::ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> Text::ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace engine
