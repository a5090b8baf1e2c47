/*
 * Keeps the rows of a data file in a vector and finds columns and rows through maps from their
 * names. CsvParser fills it, columns first, and Load is the entry to that.
 */
#include "Logic/data/csv/CsvTable.h"

#include "Logic/data/DataError.h"
#include "Logic/data/csv/CsvParser.h"

std::unique_ptr<CsvTable> CsvTable::Load(const std::string& filename, bool createNameToRowMap,
                                         bool allowDebugFeatures) {
    return CsvParser::parseFile(filename, createNameToRowMap, allowDebugFeatures);
}

const CsvColumn* CsvTable::GetColumnByName(std::string_view name) const {
    const auto entry = m_nameToColumnMap.find(name);
    return entry == m_nameToColumnMap.end() ? nullptr : &entry->second;
}

const CsvRow& CsvTable::GetRowByName(std::string_view name) const {
    const auto entry = m_nameToRowMap.find(name);
    if (entry == m_nameToRowMap.end()) {
        throw DataError("There is no row named " + std::string(name));
    }
    // The map holds indexes, not pointers, because the vector may move its rows as it grows.
    return GetRowByIndex(entry->second);
}

void CsvTable::AddColumn(const CsvColumn& column) {
    if (!m_nameToColumnMap.emplace(column.getName(), column).second) {
        throw DataError("csvs cannot contain duplicate column names");
    }
}

CsvRow& CsvTable::AddRow(CsvRow row, bool addNameToMap) {
    // The count before the row is added is the row's index, 0 for the first. A duplicate name
    // throws before the vector changes.
    if (addNameToMap && !m_nameToRowMap.emplace(row.GetName(), GetNumRows()).second) {
        throw DataError("csvs cannot contain duplicate row names");
    }
    return m_lstRows.emplace_back(std::move(row));
}
