/*
 * Splits, trims, compares and converts the text of single cells, without any knowledge of tables
 * or rows.
 */
#include "Logic/data/csv/CsvCell.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "Logic/Text.h"
#include "Logic/data/DataError.h"

// Cuts off the front piece at each separator, then adds what remains: "a!!b" gives "a", "" and
// "b", and an empty text gives one empty piece.
std::vector<std::string> CsvCell::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view CsvCell::Trim(std::string_view text) {
    return TrimWhiteSpace(text);
}

int32_t CsvCell::ParseInt(std::string_view text, std::string_view columnName) {
    std::string_view number = Trim(text);
    // std::from_chars takes a minus sign but no plus, so the plus is removed here. "+-5" keeps it
    // and is therefore rejected instead of being read as -5.
    if (number.starts_with('+') && !number.starts_with("+-")) {
        number.remove_prefix(1);
    }
    int32_t value = 0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // The second test rejects trailing characters, as in "12x"; the first catches empty and
    // overflowing numbers.
    if (error != std::errc() || stop != end) {
        const std::string_view in = columnName.empty() ? "" : " in column ";
        throw DataError(fmt::format("\"{}\"{}{} is not a 32-bit integer", text, in, columnName));
    }
    return value;
}

bool CsvCell::EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}
