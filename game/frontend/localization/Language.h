#pragma once

#include <string_view>

namespace game {

/// A name here is also the header of that language's column in the localization table.
enum class Language {
    English = 0,  ///< the default
    French = 1,
    German = 2,
    Italian = 3,
    Spanish = 4,
    ChineseSimplified = 5,
    ChineseTraditional = 6,
    Japanese = 7,
    Korean = 8,
    Russian = 9,
    Portuguese = 10,
    Dutch = 11,
    Swedish = 12,
    Icelandic = 13,  ///< no device code selects it
    Turkish = 14,
    Polish = 15,
    Czech = 16,
};

inline constexpr std::string_view kDefaultLanguageCode = "en";

/// The code must match exactly; one that is not known gives English.
Language LanguageFromDeviceCode(std::string_view code);

}  // namespace game
