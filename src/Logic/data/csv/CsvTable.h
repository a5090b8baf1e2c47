#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Logic/data/csv/CsvRow.h"

/// A title in a table's first line, and its position there.
class CsvColumn {
public:
    CsvColumn(std::string name, int32_t columnIndex) : m_name(std::move(name)), m_columnIndex(columnIndex) {}

    const std::string& getName() const { return m_name; }
    int32_t getIndex() const { return m_columnIndex; }

private:
    std::string m_name;
    int32_t m_columnIndex;
};

/// A parsed data file: columns by name and rows in file order. Its rows point back to it, so it never moves.
class CsvTable {
public:
    CsvTable() = default;
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;

    static std::unique_ptr<CsvTable> Load(const std::string& filename, bool createNameToRowMap,
                                          bool allowDebugFeatures);

    /// Null when there is no such column.
    const CsvColumn* GetColumnByName(std::string_view name) const;
    /// Throws unless the row exists and was added to the name map.
    const CsvRow& GetRowByName(std::string_view name) const;
    int32_t GetNumRows() const { return static_cast<int32_t>(m_lstRows.size()); }
    const CsvRow& GetRowByIndex(int32_t index) const { return m_lstRows.at(index); }

    void AddColumn(const CsvColumn& column);
    /// The result is valid until the next row is added.
    CsvRow& AddRow(CsvRow row, bool addNameToMap);

private:
    std::map<std::string, CsvColumn, std::less<>> m_nameToColumnMap;
    std::vector<CsvRow> m_lstRows;
    std::map<std::string, int32_t, std::less<>> m_nameToRowMap;
};
