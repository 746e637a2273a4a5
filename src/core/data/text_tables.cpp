/*
 * Loads comma- and tab-separated text into grids of cells and finds cells by position, column name
 * or content. A CSV or TSV reads its file while it is constructed: ProcessFile checks the path,
 * ReadText turns the bytes into UTF-8, and ParseString cuts the rows and has the subclass's
 * SplitRow cut the cells. The lookups go through GetCell and rely on the rows and width that
 * ParseString stores. CSVParser shares only ReadText with them; it uses ParseStrictly and hands
 * the rows to its caller.
 */
#include "core/data/text_tables.h"

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Core {
namespace {

constexpr std::string_view CommaMarker = "|~-~|";

/// As UTF-8, whichever byte-order mark the file has.
std::optional<std::string> ReadText(const std::string& path) {
    const std::optional<std::string> bytes = Files::ReadAll(path);
    if (bytes && bytes->starts_with("\xEF\xBB\xBF"))
        return bytes->substr(3);
    if (!bytes || !(bytes->starts_with("\xFF\xFE") || bytes->starts_with("\xFE\xFF")))
        return bytes;
    // Offset of the high byte within each pair. After FF FE it comes second, so 41 00 gives
    // 0x0041; after FE FF it comes first. The loop starts behind the mark and drops an odd last
    // byte.
    const size_t high = bytes->starts_with("\xFF") ? 1 : 0;
    std::u16string units;
    for (size_t i = 2; i + 1 < bytes->size(); i += 2)
        units += char16_t(uint8_t((*bytes)[i + high]) << 8 | uint8_t((*bytes)[i + 1 - high]));
    return Utf8::FromUtf16(units);
}

// Walks the text once, with isInQuotes deciding whether commas and line breaks are data or
// separators. A carriage return outside quotes is dropped, so both "\r\n" and "\n" end a row:
// "a,b\r\n1,2" gives two rows of two cells.
TextTable::Rows ParseStrictly(std::string_view text) {
    TextTable::Rows rows(1);
    std::string cell;
    bool isInQuotes = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        // Must come before the test for a single quote: inside a quoted cell, a doubled quote adds
        // one quote and does not close the cell.
        if (isInQuotes && text.substr(i).starts_with("\"\""))
            cell += text[++i];
        else if (character == '"')
            isInQuotes = !isInQuotes;
        else if (isInQuotes || (character != ',' && character != '\n' && character != '\r'))
            cell += character;
        else if (character != '\r')
            rows.back().push_back(std::exchange(cell, {}));
        // A new row opens only if text follows, so a final line break adds no empty row.
        if (character == '\n' && !isInQuotes && i + 1 < text.size())
            rows.emplace_back();
    }
    if (!text.ends_with('\n'))
        rows.back().push_back(cell);
    return rows;
}

std::nullopt_t FailParsing(std::string_view why) {
    Log::Error("[CSVParser] Error parsing CSV; {0}.", why);
    return std::nullopt;
}

}

bool TextTable::ProcessFile() {
    if (!Strings::ContainsIgnoreCase(FilePath, "." + m_Format)) {
        Log::Error("[{0}] Not {0} file!!", m_Format);
    } else if (!Files::Exists(FilePath)) {
        Log::Error("[{}] Cannot find file [{}]", m_Format, FilePath);
    } else {
        try {
            // For an unreadable file value() throws, so it is logged below just as an error from
            // SplitRow is.
            ParseString(ReadText(FilePath).value());
        } catch (const std::exception& error) {
            Log::Error("[{}] Exception Error parsing file [{}]", m_Format, error.what());
        }
    }
    return m_Rows.has_value();
}

void TextTable::ParseString(std::string_view text) {
    Rows rows;
    for (const std::string& row : Strings::Split(text, "\r\n"))
        rows.push_back(SplitRow(row));
    ColumnWidth = int(std::ranges::max(rows, {}, &std::vector<std::string>::size).size());
    m_Rows = std::move(rows);
}

std::optional<std::string> TextTable::GetCell(int a_X, int a_Y) const {
    if (!m_Rows)
        Log::Error("[{}] No data parsed. Filepath [{}]", m_Format, FilePath);
    else if (a_X < 0 || a_X >= ColumnWidth || a_Y < 0 || a_Y >= GetRowHeight())
        Log::Error("[{}] {}, {} are invalid coordinates", m_Format, a_X, a_Y);
    else if (a_X < std::ssize((*m_Rows)[a_Y]))
        return (*m_Rows)[a_Y][a_X];
    return std::nullopt;
}

std::optional<std::string> TextTable::GetCell(std::string_view a_ColumnName, int a_Row) const {
    return GetCell(GetColumnIndex(a_ColumnName), a_Row);
}

bool TextTable::Holds(int column, int row, std::string_view text) const {
    // Without the test for empty text, a search for it would match a cell that its row does not
    // reach, since that reads as empty here.
    return !text.empty() && Strings::EqualsIgnoreCase(GetCell(column, row).value_or(""), text);
}

int TextTable::GetColumnIndex(std::string_view a_ColumnName) const {
    for (int column = 0; column < ColumnWidth; ++column) {
        if (Holds(column, 0, a_ColumnName))
            return column;
    }
    return -1;
}

// Searches column by column, so among duplicates the leftmost column wins, then the topmost row.
// Row 0 is searched too.
Vector2Int TextTable::GetCellIndex(std::string_view a_CellString) const {
    for (int column = 0; column < ColumnWidth; ++column) {
        for (int row = 0; row < GetRowHeight(); ++row) {
            if (Holds(column, row, a_CellString))
                return {column, row};
        }
    }
    return {-1, -1};
}

CSV::CSV(std::string a_FilePath) : TextTable("CSV", std::move(a_FilePath)) {
    // Called here and not in the base constructor, where SplitRow would still be pure virtual.
    if (!ProcessFile())
        Log::Error("[CSV]");
}

std::vector<std::string> CSV::GetNextRowEntry(std::string_view a_Row) {
    const std::string row = Strings::Replace(a_Row, "\",\"", CommaMarker);
    const bool isQuoted = a_Row.starts_with('"');
    const size_t start = isQuoted ? row.find('"') + 1 : 0;
    const size_t end = row.find(isQuoted ? '"' : ',', start);
    if (isQuoted && end == std::string::npos)
        throw std::runtime_error("A quote is not closed.");
    std::vector<std::string> parts{
        Strings::Replace(row.substr(start, end - start), CommaMarker, ",")};
    // Skips the closing quote and its comma, or just the comma: "a,b",c leaves c. The clamp serves
    // a closing quote that ends the row, where end + 2 is one past the size and substr would
    // throw.
    if (end != std::string::npos)
        parts.push_back(row.substr(std::min(end + (isQuoted ? 2 : 1), row.size())));
    return parts;
}

std::vector<std::string> CSV::SplitRow(const std::string& row) const {
    std::vector<std::string> cells;
    std::string rest = row;
    // Runs at least once, so a blank row still has one empty cell.
    do {
        const std::vector<std::string> parts = GetNextRowEntry(rest);
        cells.push_back(parts[0]);
        rest = parts.size() > 1 ? parts[1] : "";
    } while (!rest.empty());
    return cells;
}

TSV::TSV(std::string a_FilePath) : TextTable("TSV", std::move(a_FilePath)) {
    if (!ProcessFile())
        Log::Error("[TSV] Error processing TSV file...");
}

std::vector<std::string> TSV::SplitRow(const std::string& row) const {
    return Strings::Split(row, '\t');
}

std::optional<TextTable::Rows> CSVParser::ParseCSV(std::string_view a_CSV) {
    if (a_CSV.empty())
        return FailParsing("the text is empty");
    return ParseStrictly(a_CSV);
}

std::optional<TextTable::Rows> CSVParser::ReadCSVFromFile(const std::string& a_FilePath) {
    const std::optional<std::string> text = ReadText(a_FilePath);
    if (!text)
        return FailParsing(a_FilePath + " cannot be read");
    return ParseStrictly(*text);
}

}
