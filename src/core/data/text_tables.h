#pragma once

#include "engine/engine.h"

namespace Core {

/// A file of separated values as a grid of cells. Rows end at "\r\n", and row 0 names the columns.
class TextTable {
public:
    using Rows = std::vector<std::vector<std::string>>;

    virtual ~TextTable() = default;

    const std::string& GetFilePath() const { return FilePath; }
    /// None until a text has been parsed.
    const std::optional<Rows>& GetData() const { return m_Rows; }
    int GetColumnWidth() const { return ColumnWidth; }
    int GetRowHeight() const { return m_Rows ? int(m_Rows->size()) : 0; }

    void ParseString(std::string_view text);
    /// None for a cell that its row does not reach; with an error logged outside the grid.
    std::optional<std::string> GetCell(int a_X, int a_Y) const;
    std::optional<std::string> GetCell(std::string_view a_ColumnName, int a_Row) const;
    /// These two ignore case, and give -1 when nothing matches.
    int GetColumnIndex(std::string_view a_ColumnName) const;
    Vector2Int GetCellIndex(std::string_view a_CellString) const;

protected:
    TextTable(std::string format, std::string path)
        : m_Format(std::move(format)), FilePath(std::move(path)) {}

    bool ProcessFile();
    virtual std::vector<std::string> SplitRow(const std::string& row) const = 0;

private:
    bool Holds(int column, int row, std::string_view text) const;

    /// "CSV" or "TSV".
    std::string m_Format;
    std::string FilePath;
    std::optional<Rows> m_Rows;
    int ColumnWidth = 0;
};

/// Commas, with light handling of quoted cells.
class CSV final : public TextTable {
public:
    explicit CSV(std::string a_FilePath);

    /// The first cell and, unless the row has only that one, the rest. Throws for an open quote.
    static std::vector<std::string> GetNextRowEntry(std::string_view a_Row);

private:
    std::vector<std::string> SplitRow(const std::string& row) const override;
};

/// Tabs, without quoting.
class TSV final : public TextTable {
public:
    explicit TSV(std::string a_FilePath);

private:
    std::vector<std::string> SplitRow(const std::string& row) const override;
};

/// The strict form: doubled quotes and line breaks inside quoted cells. None, with an error logged,
/// after a failure.
namespace CSVParser {
std::optional<TextTable::Rows> ParseCSV(std::string_view a_CSV);
std::optional<TextTable::Rows> ReadCSVFromFile(const std::string& a_FilePath);
}

}
