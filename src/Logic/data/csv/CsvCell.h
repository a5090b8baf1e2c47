#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The text rules of the data files, which know neither quoting nor escapes.
namespace CsvCell {

constexpr char kArraySeparator = '!';

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// A decimal number with an optional sign and surrounding blanks. Anything else throws, naming the column if given.
int32_t ParseInt(std::string_view text, std::string_view columnName = {});
/// Only ASCII letters have a case here.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace CsvCell
