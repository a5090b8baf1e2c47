#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Logic/data/csv/CsvCell.h"

/// The rows of one data file, in file order. Indices come from save records and the network, so each is checked.
template <class Row>
class DataTable {
public:
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    int32_t Count() const { return static_cast<int32_t>(m_rows.size()); }

    /// Null for an index outside the table.
    const Row* Find(int64_t index) const { return index >= 0 && index < Count() ? &m_rows[index] : nullptr; }

    /// Throws for an index outside the table.
    const Row& operator[](int64_t index) const {
        if (const Row* row = Find(index)) {
            return *row;
        }
        throw std::out_of_range("No row " + std::to_string(index) + " in a table of " + std::to_string(size()));
    }

    const Row* FindByName(std::string_view name) const {
        return FindIf([name](const Row& row) { return row.Name == name; });
    }

    const Row* FindByNameIgnoringCase(std::string_view name) const {
        return FindIf([name](const Row& row) { return CsvCell::EqualIgnoringCase(row.Name, name); });
    }

    /// The first row that matches, or null.
    template <class Predicate>
    const Row* FindIf(Predicate matches) const {
        const auto row = std::find_if(begin(), end(), matches);
        return row == end() ? nullptr : &*row;
    }

    /// For the loader; everyone else sees a table as const.
    std::vector<Row>& Rows() { return m_rows; }

private:
    std::vector<Row> m_rows;
};
