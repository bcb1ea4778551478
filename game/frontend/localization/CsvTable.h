#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

namespace game {

/// Comma-separated text. A quoted field may hold commas, line ends and doubled quotes. Only a line feed ends an
/// unquoted row, so a file with CR LF line ends leaves a CR in its last fields. Malformed quoting gives a warning.
class CsvTable {
public:
    using Row = std::vector<std::string>;

    static constexpr char Quote = '"';
    static constexpr char Comma = ',';
    static constexpr char LineFeed = '\n';
    static constexpr char CarriageReturn = '\r';

    static void ParseRows(std::vector<Row>& rows, std::string_view text);
    /// These two answer the number of characters that they have consumed.
    static std::size_t ParseRow(Row& fields, std::string_view text, std::size_t start);
    static std::size_t ParseField(std::string& value, std::string_view text, std::size_t start);
    static void SelfTest();

    void Load(const engine::TextAsset& source);

    int get_RowCount() const;
    int get_MaxFieldCount() const { return MaxFieldCount; }
    /// These two throw `IndexError` outside the table.
    int GetFieldCount(int row) const;
    const std::string& GetCell(int row, int column) const;

private:
    std::vector<Row> Rows;
    int MaxFieldCount = 0;
};

}  // namespace game
