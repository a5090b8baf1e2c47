/*
 * Reads single settings from a table of keys and values, converting the "Value" cell to the type
 * the caller asks for. LoadTable has to run first, because the getters go through ReadRow, which
 * uses the loaded table without checking for null.
 */
#include "Logic/data/LogicGlobalData.h"

#include <fmt/core.h>

#include "Logic/data/DataError.h"
#include "Logic/data/csv/CsvTable.h"

namespace {
constexpr std::string_view kValueColumn = "Value";
} // namespace

// The row is looked up inside the callback, not before it, so a missing key passes through the
// same Locate call, with the same path and row name, as a cell that can't be converted.
template <class Read>
auto LogicGlobalData::ReadRow(std::string_view name, Read read) const {
    return DataError::Locate(fmt::format("{}, row {}", m_path, name),
                             [&] { return read(m_table->GetRowByName(name)); });
}

void LogicGlobalData::LoadTable(const std::string& path) {
    m_path = path;
    m_table = CsvTable::Load(path, /*createNameToRowMap=*/true, /*allowDebugFeatures=*/false);
}

int32_t LogicGlobalData::GetValueAsInt(std::string_view name) const {
    return ReadRow(name, [](const CsvRow& row) { return row.GetValueAsInt(kValueColumn); });
}

std::string LogicGlobalData::GetValueAsString(std::string_view name) const {
    return ReadRow(name, [](const CsvRow& row) { return row.GetValueAsString(kValueColumn); });
}

std::vector<std::string> LogicGlobalData::GetValueAsStringArray(std::string_view name) const {
    return ReadRow(name, [](const CsvRow& row) { return row.GetValueAsStringArray(kValueColumn); });
}

std::vector<int32_t> LogicGlobalData::GetValueAsIntArray(std::string_view name) const {
    return ReadRow(name, [](const CsvRow& row) { return row.GetValueAsIntArray(kValueColumn); });
}

LogicVector2 LogicGlobalData::GetValueAsVector(std::string_view name) const {
    return ReadRow(name, [](const CsvRow& row) {
        // An empty cell is refused before GetValueAsVector sees it. The throw is inside the
        // callback, so Locate handles it too.
        if (row.GetValueAsString(kValueColumn).empty()) {
            throw DataError("Column Value needs two numbers");
        }
        return row.GetValueAsVector(kValueColumn);
    });
}
