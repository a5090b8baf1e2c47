#pragma once

#include <cstdint>
#include <string_view>

class LogicMessageChangePlayerNameAndPortrait;
class Player;

/// What players write and choose for others to see.
namespace Profile {

/// Whether the bytes are UTF-8 as the standard has it: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text);
/// Whether the text shows as nothing: it holds only characters without a glyph, such as spaces of any script,
/// characters of no width and marks of direction.
bool IsBlank(std::string_view text);
/// Whether the text is UTF-8 of at most that many UTF-16 units, and has no control characters but line breaks.
bool IsFitText(std::string_view text, int32_t maxLength);
/// A name is also one line, not blank, and holds nothing that could be read as markup.
bool IsFitName(std::string_view name, int32_t maxLength);

void ChangeNameAndPortrait(Player& player, const LogicMessageChangePlayerNameAndPortrait& request);

} // namespace Profile
