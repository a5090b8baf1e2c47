#pragma once

#include <string>
#include <string_view>

/// The text without the blanks, tabs and line breaks around it.
std::string_view TrimWhiteSpace(std::string_view text);
/// The order of names in a list: by the alphabet, whatever the case of its Latin letters.
bool IsAlphabeticallyBefore(std::string_view a, std::string_view b);

/// Limits on names and chat lines are agreed with the server in UTF-16 units, while our strings are UTF-8.
namespace Text16 {

size_t Length(std::string_view text);
/// The longest start of the text that has at most that many units and ends between two code points.
std::string Cut(std::string_view text, size_t maxUnits);

} // namespace Text16
