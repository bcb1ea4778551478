/*
 * Parses comma-separated text into rows of strings in one forward pass. Load replaces the table's
 * rows and finds the widest one, while ParseRows, ParseRow and ParseField are nested static steps
 * that keep no state of their own. Each inner step reports how many characters it consumed and its
 * caller advances by that amount, so the counts must include quotes and separators exactly.
 */
#include "game/frontend/localization/CsvTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/content/Asset.h"
#include "game/flow/support/DebugLog.h"

namespace game {

using namespace engine;

namespace {

// The closing zero ends the string that find_first_of reads; it is not itself a field end.
constexpr char kUnquotedFieldEnds[] = {CsvTable::Comma, CsvTable::LineFeed, '\0'};

std::string_view UnquotedField(std::string_view text, std::size_t start) {
    const std::string_view rest = text.substr(start);
    return rest.substr(0, rest.find_first_of(kUnquotedFieldEnds));
}

// A carriage return counts here but does not end an unquoted field, so it separates only right
// after a closing quote.
bool IsSeparator(char character) {
    return character == CsvTable::Comma || character == CsvTable::LineFeed || character == CsvTable::CarriageReturn;
}

// The line number counts line feeds, those inside quoted fields included, so it matches what a
// text editor shows.
void WarnAt(std::string_view text, std::size_t position, std::string_view what) {
    const auto line = 1 + std::ranges::count(text.substr(0, position), CsvTable::LineFeed);
    Log::Warning(Format("Line {} of a text table: {}", line, what));
}

}  // namespace

void CsvTable::Load(const TextAsset& source) {
    std::string text = source.Text;
    // With a line feed at the end, a last row such as "a," still gets its empty second field. Even
    // an empty text gives one row with one empty field, so row 0 exists after loading.
    if (!text.ends_with(LineFeed)) text += LineFeed;

    Rows.clear();
    ParseRows(Rows, text);
    MaxFieldCount = 0;
    for (const Row& row : Rows) MaxFieldCount = std::max(MaxFieldCount, Count(row));
}

int CsvTable::get_RowCount() const { return Count(Rows); }
int CsvTable::GetFieldCount(int row) const { return Count(At(Rows, row)); }
const std::string& CsvTable::GetCell(int row, int column) const { return At(At(Rows, row), column); }

void CsvTable::ParseRows(std::vector<Row>& rows, std::string_view text) {
    for (std::size_t position = 0; position < text.size();) position += ParseRow(rows.emplace_back(), text, position);
}

std::size_t CsvTable::ParseRow(Row& fields, std::string_view text, std::size_t start) {
    std::size_t position = start;
    while (position < text.size()) {
        std::string& field = fields.emplace_back();
        position += ParseField(field, text, position);
        if (position < text.size() && !IsSeparator(text[position])) {
            WarnAt(text, position, "a field goes on after its closing quote");
            // The rest up to the next comma or line feed is joined on, so "ab"c reads as abc.
            const std::string_view tail = UnquotedField(text, position);
            field += tail;
            position += tail.size();
        }
        if (position == text.size()) break;

        const char separator = text[position++];
        if (separator == Comma) continue;
        // CR LF after a closing quote is one row end; taken separately, the line feed would start
        // an extra empty row.
        if (separator == CarriageReturn && text.substr(position).starts_with(LineFeed)) ++position;
        break;
    }
    return position - start;
}

std::size_t CsvTable::ParseField(std::string& value, std::string_view text, std::size_t start) {
    if (!text.substr(start).starts_with(Quote)) {
        value = UnquotedField(text, start);
        return value.size();
    }

    value.clear();
    for (std::size_t position = start + 1; position < text.size(); ++position) {
        // The increment steps past the quote. If another follows, the two stand for one and the
        // second is added below; if not, the field is closed. The input "e""f" thus gives e"f and
        // consumes 6 characters.
        if (text[position] == Quote && !text.substr(++position).starts_with(Quote)) return position - start;
        value += text[position];
    }
    WarnAt(text, start, "a quote is never closed");
    // An unclosed field swallows all the remaining text, later rows included.
    return text.size() - start;
}

void CsvTable::SelfTest() {
    std::vector<Row> rows;
    ParseRows(rows, "a,\"b,c\",d\n\"e\"\"f\",,g\n");
    DebugAssert::IsTrue(rows == std::vector<Row>{{"a", "b,c", "d"}, {"e\"f", "", "g"}});
}

}  // namespace game
