#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"

namespace engine {

/// A character to show, with where it stands in the text and the colour that the tags around it give.
struct RichCharacter {
    char32_t Code = 0;
    size_t Byte = 0;
    std::optional<engine::Color> Color;
};

/// Decodes UTF-8 and, if `readTags`, takes the colour tags out. Never fails: what is malformed stays visible.
std::vector<RichCharacter> DecodeRichText(std::string_view text, bool readTags);

} // namespace engine
