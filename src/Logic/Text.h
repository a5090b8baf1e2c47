#pragma once

#include <string>
#include <string_view>

/// Limits on names and chat lines are agreed with the server in UTF-16 units, while our strings are UTF-8.
namespace Text16 {

size_t Length(std::string_view text);
/// The longest start of the text that has at most that many units and ends between two code points.
std::string Cut(std::string_view text, size_t maxUnits);

} // namespace Text16
