#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Logic/math/LogicVector2.h"

class CsvTable;

/// A table of settings: each row's name is a key, and its "Value" cell the value. A missing key throws.
class LogicGlobalData {
public:
    int32_t GetValueAsInt(std::string_view name) const;
    std::string GetValueAsString(std::string_view name) const;
    std::vector<std::string> GetValueAsStringArray(std::string_view name) const;
    std::vector<int32_t> GetValueAsIntArray(std::string_view name) const;
    /// Throws unless there are at least two numbers.
    LogicVector2 GetValueAsVector(std::string_view name) const;

protected:
    void LoadTable(const std::string& path);

private:
    template <class Read>
    auto ReadRow(std::string_view name, Read read) const;

    std::string m_path;
    std::shared_ptr<const CsvTable> m_table;
};
