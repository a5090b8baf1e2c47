#pragma once

#include <cstdint>
#include <string>

class CsvRow;

/// The base of every data row. Save records and messages refer to a row by its index, other rows by its name.
/// In all rows, an empty cell or a missing column gives an empty string, an empty list or a null reference.
class LogicData {
public:
    std::string Name;

    virtual ~LogicData() = default;

    virtual void Load(const CsvRow& row);

    int32_t DataIndex() const { return m_dataIndex; }
    void SetDataIndex(int32_t index) { m_dataIndex = index; }
    /// The number of upgrade levels, one for each line of the row.
    int32_t NumLevels() const { return m_levels; }

private:
    int32_t m_dataIndex = -1;
    int32_t m_levels = 0;
};
