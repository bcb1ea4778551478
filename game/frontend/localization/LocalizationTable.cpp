/*
 * Loads the game's texts and fonts for one language and answers lookups from a single shared
 * instance. Init parses the table, LoadTexts fills the map from the base column and then from the
 * current language's column, and LoadFonts pairs the English fonts with that language's. Lookups
 * expect the key in its stored form, with angle brackets. Texts doubles as the loaded mark: once
 * it holds an entry, later calls to Init change neither language, texts nor fonts.
 */
#include "game/frontend/localization/LocalizationTable.h"

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/core/text/Text.h"
#include "engine/graphics/assets/Font.h"
#include "game/frontend/device/DeviceUtilsBridge.h"
#include "game/frontend/localization/CsvTable.h"

namespace game {

using namespace engine;

namespace {

constexpr int kKeyColumn = 0;
constexpr int kBaseColumn = 2;

// An empty line parses as a single empty field, or as a lone carriage return in a CR LF file,
// hence the trim.
bool IsBlank(const CsvTable& table, int row) {
    return table.GetFieldCount(row) == 1 && Text::Trim(table.GetCell(row, kKeyColumn)).empty();
}

// When a language has several sets the last one wins; null means it has none. The pointer leads
// into the caller's span.
const LanguageFontSet* FindLast(std::span<const LanguageFontSet> fontSets, Language language) {
    const LanguageFontSet* last = nullptr;
    for (const LanguageFontSet& set : fontSets) {
        if (set.Language == language) last = &set;
    }
    return last;
}

}  // namespace

LocalizationTable& LocalizationTable::get_Instance() { return Slot<LocalizationTable>(); }

std::string LocalizationTable::StoredKey(std::string_view rowKey) { return Format("<{}>", rowKey); }

void LocalizationTable::InitForDeviceLanguage(Ref<TextAsset> tableText, std::span<const LanguageFontSet> fontSets) {
    Init(tableText, DeviceUtilsBridge::GetDeviceLanguage(), fontSets);
}

void LocalizationTable::Init(Ref<TextAsset> tableText, Language language, std::span<const LanguageFontSet> fontSets) {
    CsvTable::SelfTest();
    // A table that yields no text leaves the map empty, so a later Init can try again.
    if (!Texts.empty() || !tableText) return;

    // LoadTexts and LoadFonts both read this, so it has to be set first.
    CurrentLanguage = language;
    CsvTable table;
    table.Load(*tableText);
    Log::Info(Format("Loading the texts in {}", language));
    LoadTexts(table, *tableText);
    LoadFonts(fontSets);
}

void LocalizationTable::LoadTexts(const CsvTable& table, const TextAsset& source) {
    const int columnCount = table.GetFieldCount(0);
    std::vector<int> wantedColumns;
    Headers.clear();
    for (int column = kBaseColumn; column < columnCount; ++column) {
        // In a CR LF file the last header ends in a carriage return; untrimmed, it would match no
        // language name.
        const std::string& header = Headers.emplace_back(Text::Trim(table.GetCell(0, column)));
        // The base column is always wanted. A language without a column of its own adds nothing,
        // and its texts all come from the base.
        if (column == kBaseColumn || header == EnumName(CurrentLanguage)) wantedColumns.push_back(column);
    }

    for (int row = 1; row < table.get_RowCount(); ++row) {
        // Short rows are only reported; the cells they do have are still used below.
        if (table.GetFieldCount(row) >= columnCount || IsBlank(table, row)) continue;
        Log::Warning(Format("The row {} of {} has {} of {} fields", table.GetCell(row, kKeyColumn), source.GetPath(),
                            table.GetFieldCount(row), columnCount));
    }
    // The base column comes first and the language's column overwrites it, with empty cells
    // skipped. With "Play" and "Jouer" in the row menu.play, French stores "Jouer" under
    // <menu.play>; with an empty French cell "Play" stays. Within a column, a repeated key takes
    // its last filled row.
    for (const int column : wantedColumns) {
        for (int row = 1; row < table.get_RowCount(); ++row) {
            if (column >= table.GetFieldCount(row) || table.GetCell(row, column).empty()) continue;
            Texts[StoredKey(table.GetCell(row, kKeyColumn))] = table.GetCell(row, column);
        }
    }
    if (Texts.empty()) Log::Warning(Format("{} holds no text", source.GetPath()));
}

void LocalizationTable::LoadFonts(std::span<const LanguageFontSet> fontSets) {
    const LanguageFontSet* defaults = FindLast(fontSets, Language::English);
    const LanguageFontSet* current = FindLast(fontSets, CurrentLanguage);
    // A language without a set uses the English one, so its fonts map to themselves.
    if (!current) current = defaults;
    if (current) FontSet = *current;

    FontMap.clear();
    if (!defaults) return;
    // If one English font fills several slots, the first slot handled settles its replacement, so
    // the tertiary slot outranks the primary. Checking for a replacement beforehand keeps MapFont
    // from throwing on such repeats.
    for (const auto slot :
         {&LanguageFontSet::TertiaryFont, &LanguageFontSet::SecondaryFont, &LanguageFontSet::PrimaryFont}) {
        const Ref<Font> from = defaults->*slot;
        if (from && FontSet.*slot && !FindReplacement(from)) MapFont(from, FontSet.*slot);
    }
}

std::string LocalizationTable::Lookup(std::string_view key) const { return TryLookup(key).value_or(std::string(key)); }

std::optional<std::string> LocalizationTable::TryLookup(std::string_view key) const {
    const auto found = Texts.find(key);
    if (found == Texts.end()) return std::nullopt;
    return found->second;
}

Ref<Font> LocalizationTable::GetFont(Ref<Font> font) const {
    const Ref<Font> replacement = FindReplacement(font);
    return replacement ? replacement : font;
}

void LocalizationTable::MapFont(Ref<Font> from, Ref<Font> to) {
    if (FindReplacement(from)) throw ArgumentError(Format("the font {} has a replacement already", from));
    FontMap.emplace_back(from, to);
}

// Null means that no replacement is recorded; GetFont then returns the font it was given.
Ref<Font> LocalizationTable::FindReplacement(Ref<Font> font) const {
    for (const auto& [from, to] : FontMap) {
        if (from == font) return to;
    }
    return nullptr;
}

}  // namespace game
