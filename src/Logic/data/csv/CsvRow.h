#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Logic/math/LogicVector2.h"

class CsvTable;

/// One named row of a table, with a line of cells for each of its levels.
///
/// The typed getters treat a missing column like an empty cell, which gives the default or an empty list.
/// They throw for a cell that is malformed or that its line is too short to have.
class CsvRow {
public:
    CsvRow(const CsvTable& table, std::vector<std::string> firstLevel);
    void AddLevel(std::vector<std::string> cells);

    int32_t NumLevels() const { return static_cast<int32_t>(m_values.size()); }
    const std::string& GetName() const { return GetValue(0, 0); }

    /// Nothing when the table has no such column.
    std::optional<std::string> GetValue(std::string_view columnName, int32_t level = 0) const;
    const std::string& GetValue(int32_t columnIndex, int32_t level) const;

    std::string GetValueAsString(std::string_view columnName, int32_t level = 0) const;
    int32_t GetValueAsInt(std::string_view columnName, int32_t defaultValue = 0, int32_t level = 0) const;
    bool GetValueAsBool(std::string_view columnName, int32_t level = 0) const;
    /// The default is already in ticks.
    int32_t GetMsValueAsTicks(std::string_view columnName, int32_t defaultValue = 0, int32_t level = 0) const;
    LogicVector2 GetValueAsVector(std::string_view columnName, int32_t level = 0) const;

    /// The cell must hold one of the names, which are those of the enumerators from 0 on, or one of their numbers.
    template <class Enum>
    Enum GetValueAsEnum(std::string_view columnName, std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(GetEnumeratorNumber(columnName, names));
    }

    std::vector<std::string> GetValueAsStringArray(std::string_view columnName, int32_t level = 0) const;
    std::vector<int32_t> GetValueAsIntArray(std::string_view columnName, int32_t level = 0) const;
    std::vector<int32_t> GetMsValuesAsTicksArray(std::string_view columnName, int32_t level = 0) const;
    std::vector<int32_t> GetIntArrayDividedBy(std::string_view columnName, int32_t divisor) const;
    /// A last number without a partner is ignored.
    std::vector<LogicVector2> GetValueAsVectorArray(std::string_view columnName, int32_t level = 0) const;

    std::vector<int32_t> GetIntPerLevel(std::string_view columnName) const;
    std::vector<int32_t> GetMsAsTicksPerLevel(std::string_view columnName) const;

    /// Truncates. 999999999 milliseconds mean "never" and give the largest tick count.
    static int32_t ConvertMsToTicks(int32_t msValue);

private:
    int32_t GetEnumeratorNumber(std::string_view columnName, std::initializer_list<std::string_view> names) const;

    const CsvTable* m_table;
    std::vector<std::vector<std::string>> m_values;
};
