#pragma once

#include <cstdint>
#include <string_view>

class LogicMessageChangePlayerNameAndPortrait;
class Player;

/// What players write and choose for others to see.
namespace Profile {

/// Whether the text has at most that many UTF-16 units, and no control characters but line breaks.
bool IsFitText(std::string_view text, int32_t maxLength);
/// A name is also one line, not blank, and holds nothing that could be read as markup.
bool IsFitName(std::string_view name, int32_t maxLength);

void ChangeNameAndPortrait(Player& player, const LogicMessageChangePlayerNameAndPortrait& request);

} // namespace Profile
