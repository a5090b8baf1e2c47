/*
 * Stores a row's cells as text and converts them each time they are asked for. The getters by
 * column name go through GetValue, which finds the column's index in the table and then the cell
 * in the line for the level. GetValueAsString turns a missing column into an empty text, and the
 * other typed getters build on it, so they share its treatment of gaps. Times in milliseconds
 * leave through ConvertMsToTicks.
 */
#include "Logic/data/csv/CsvRow.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "Logic/data/DataError.h"
#include "Logic/data/csv/CsvCell.h"
#include "Logic/data/csv/CsvTable.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

namespace {

constexpr int32_t kNeverMs = 999999999;

// Takes its argument by value, so it can convert the numbers in place.
std::vector<int32_t> AllToTicks(std::vector<int32_t> values) {
    std::ranges::transform(values, values.begin(), CsvRow::ConvertMsToTicks);
    return values;
}

} // namespace

// Keeps only the table's address, so the table must outlive the row and stay where it is.
CsvRow::CsvRow(const CsvTable& table, std::vector<std::string> firstLevel) : m_table(&table) {
    AddLevel(std::move(firstLevel));
}

void CsvRow::AddLevel(std::vector<std::string> cells) {
    m_values.push_back(std::move(cells));
}

std::optional<std::string> CsvRow::GetValue(std::string_view columnName, int32_t level) const {
    const CsvColumn* column = m_table->GetColumnByName(columnName);
    if (!column) {
        return std::nullopt;
    }
    // A column that exists can still lack a cell here, as lines may be shorter than the title
    // line; that throws instead of giving nothing.
    return GetValue(column->getIndex(), level);
}

const std::string& CsvRow::GetValue(int32_t columnIndex, int32_t level) const {
    // The level is checked first, because the last test already uses it to index m_values.
    if (level < 0 || level >= NumLevels() || columnIndex < 0 || columnIndex >= std::ssize(m_values[level])) {
        throw DataError(fmt::format("Level {} has no cell {}", level, columnIndex));
    }
    return m_values[level][columnIndex];
}

std::string CsvRow::GetValueAsString(std::string_view columnName, int32_t level) const {
    return GetValue(columnName, level).value_or("");
}

int32_t CsvRow::GetValueAsInt(std::string_view columnName, int32_t defaultValue, int32_t level) const {
    const std::string cell = GetValueAsString(columnName, level);
    // Only a truly empty cell gives the default. One that holds just blanks goes to ParseInt,
    // which throws.
    return cell.empty() ? defaultValue : CsvCell::ParseInt(cell, columnName);
}

// Any number but 0 is true; words such as "true" throw.
bool CsvRow::GetValueAsBool(std::string_view columnName, int32_t level) const {
    return GetValueAsInt(columnName, 0, level) != 0;
}

int32_t CsvRow::GetMsValueAsTicks(std::string_view columnName, int32_t defaultValue, int32_t level) const {
    const std::string cell = GetValueAsString(columnName, level);
    return cell.empty() ? defaultValue : ConvertMsToTicks(CsvCell::ParseInt(cell, columnName));
}

LogicVector2 CsvRow::GetValueAsVector(std::string_view columnName, int32_t level) const {
    const std::vector<int32_t> numbers = GetValueAsIntArray(columnName, level);
    // One number alone is an error, while numbers after the second are ignored: "3!4!5" gives (3,
    // 4).
    if (numbers.size() == 1) {
        throw DataError(fmt::format("Column {} needs two numbers", columnName));
    }
    return numbers.empty() ? LogicVector2::Zero : LogicVector2(numbers[0], numbers[1]);
}

// Tries the names first and then the numbers. With the names "A", "B" and "C", both "B" and "1"
// give 1, while "3" throws. An empty cell or a missing column throws too, unless an empty name is
// listed, so there is no default.
int32_t CsvRow::GetEnumeratorNumber(std::string_view columnName, std::initializer_list<std::string_view> names) const {
    const std::string cell = GetValueAsString(columnName);
    if (const auto* name = std::ranges::find(names, CsvCell::Trim(cell)); name != names.end()) {
        return static_cast<int32_t>(name - names.begin());
    }
    const bool hasDigits = cell.find_first_of("0123456789") != std::string::npos;
    // A cell without digits skips ParseInt, so a misspelt name is reported as an unknown value and
    // not as a bad integer.
    const int32_t number = hasDigits ? CsvCell::ParseInt(cell, columnName) : -1;
    if (number < 0 || number >= std::ssize(names)) {
        throw DataError(fmt::format("Unknown {} \"{}\"", columnName, cell));
    }
    return number;
}

std::vector<std::string> CsvRow::GetValueAsStringArray(std::string_view columnName, int32_t level) const {
    const std::string cell = GetValueAsString(columnName, level);
    // Split would return one empty piece for an empty cell, which GetValueAsIntArray would then
    // fail to parse.
    return cell.empty() ? std::vector<std::string>() : CsvCell::Split(cell, CsvCell::kArraySeparator);
}

std::vector<int32_t> CsvRow::GetValueAsIntArray(std::string_view columnName, int32_t level) const {
    std::vector<int32_t> numbers;
    for (const std::string& element : GetValueAsStringArray(columnName, level)) {
        numbers.push_back(CsvCell::ParseInt(element, columnName));
    }
    return numbers;
}

std::vector<int32_t> CsvRow::GetMsValuesAsTicksArray(std::string_view columnName, int32_t level) const {
    return AllToTicks(GetValueAsIntArray(columnName, level));
}

std::vector<int32_t> CsvRow::GetIntArrayDividedBy(std::string_view columnName, int32_t divisor) const {
    std::vector<int32_t> numbers = GetValueAsIntArray(columnName);
    for (int32_t& number : numbers) {
        number = LogicMath::Div(number, divisor);
    }
    return numbers;
}

std::vector<LogicVector2> CsvRow::GetValueAsVectorArray(std::string_view columnName, int32_t level) const {
    const std::vector<int32_t> numbers = GetValueAsIntArray(columnName, level);
    std::vector<LogicVector2> vectors;
    // Comparing i + 1 avoids subtracting from an unsigned size, which would wrap round for an
    // empty list. "1!2!3" gives just (1, 2).
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        vectors.emplace_back(numbers[i], numbers[i + 1]);
    }
    return vectors;
}

std::vector<int32_t> CsvRow::GetIntPerLevel(std::string_view columnName) const {
    std::vector<int32_t> numbers;
    numbers.reserve(m_values.size());
    for (int32_t level = 0; level < NumLevels(); ++level) {
        // An empty cell adds a 0 instead of being skipped, so that the position in the list
        // remains the level.
        numbers.push_back(GetValueAsInt(columnName, 0, level));
    }
    return numbers;
}

std::vector<int32_t> CsvRow::GetMsAsTicksPerLevel(std::string_view columnName) const {
    return AllToTicks(GetIntPerLevel(columnName));
}

int32_t CsvRow::ConvertMsToTicks(int32_t msValue) {
    // The special value is tested before the division, which would otherwise turn it into an
    // ordinary tick count.
    return msValue == kNeverMs ? INT32_MAX : LogicMath::Div(msValue, LogicTime::MillisecondsPerTick);
}
