#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/frontend/localization/LanguageFontSet.h"

namespace engine {
class TextAsset;
}

namespace game {

class CsvTable;

/// Every text that the player reads, in one language. The first `Init` that finds a text settles it for the whole run.
class LocalizationTable {
public:
    using TextMap = std::map<std::string, std::string, std::less<>>;

    static LocalizationTable& get_Instance();
    /// The form in which content and `Lookup` name a row: "<menu.play>" for the row "menu.play".
    static std::string StoredKey(std::string_view rowKey);

    /// The table's columns are the key, a note for translators, and the languages, of which the first stands in for
    /// whatever another lacks. Without a table it does nothing; of a faulty one it logs the fault and keeps the rest.
    void Init(engine::Ref<engine::TextAsset> tableText, Language language, std::span<const LanguageFontSet> fontSets);
    void InitForDeviceLanguage(engine::Ref<engine::TextAsset> tableText, std::span<const LanguageFontSet> fontSets);

    /// A missing text shows as its key.
    std::string Lookup(std::string_view key) const;
    std::optional<std::string> TryLookup(std::string_view key) const;
    const TextMap& get_Texts() const { return Texts; }

    /// The font itself when this language has no replacement for it.
    engine::Ref<engine::Font> GetFont(engine::Ref<engine::Font> font) const;
    /// Without any font set: one that changes nothing.
    const LanguageFontSet& get_FontSet() const { return FontSet; }
    /// A font that has a replacement already throws `ArgumentError`.
    void MapFont(engine::Ref<engine::Font> from, engine::Ref<engine::Font> to);

    Language CurrentLanguage = Language::English;
    std::vector<std::string> Headers;  ///< of the language columns

private:
    void LoadTexts(const CsvTable& table, const engine::TextAsset& source);
    void LoadFonts(std::span<const LanguageFontSet> fontSets);
    engine::Ref<engine::Font> FindReplacement(engine::Ref<engine::Font> font) const;

    TextMap Texts;
    std::vector<std::pair<engine::Ref<engine::Font>, engine::Ref<engine::Font>>> FontMap;
    LanguageFontSet FontSet{.SizeScale = 1};
};

}  // namespace game
