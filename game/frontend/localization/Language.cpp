/*
 * Turns a device's language code into a Language by searching a fixed table from the top, with
 * English for whatever is not listed.
 */
#include "game/frontend/localization/Language.h"

#include <utility>

namespace game {

namespace {

// Codes are compared whole, so each regional form needs its own entry: "pt-PT" is found, while
// "fr-CA" does not fall back to "fr" and gives English. Plain "zh" means simplified Chinese; the
// Hong Kong, Taiwan and Macau codes mean traditional.
constexpr std::pair<std::string_view, Language> kDeviceLanguages[] = {
    {kDefaultLanguageCode, Language::English},
    {"fr", Language::French},
    {"de", Language::German},
    {"it", Language::Italian},
    {"es", Language::Spanish},
    {"zh-Hans", Language::ChineseSimplified},
    {"zh-Hant", Language::ChineseTraditional},
    {"zh-HK", Language::ChineseTraditional},
    {"zh", Language::ChineseSimplified},
    {"zh-CN", Language::ChineseSimplified},
    {"zh-TW", Language::ChineseTraditional},
    {"zh-MO", Language::ChineseTraditional},
    {"ja", Language::Japanese},
    {"ko", Language::Korean},
    {"ru", Language::Russian},
    {"pt", Language::Portuguese},
    {"pt-PT", Language::Portuguese},
    {"nl", Language::Dutch},
    {"sv", Language::Swedish},
    {"tr", Language::Turkish},
    {"pl", Language::Polish},
    {"cs", Language::Czech},
};

}  // namespace

Language LanguageFromDeviceCode(std::string_view code) {
    for (const auto& [known, language] : kDeviceLanguages) {
        if (known == code) return language;
    }
    return Language::English;
}

}  // namespace game
