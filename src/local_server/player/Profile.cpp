/*
 * Checks the text and portrait that a player asks for, and writes them to the record if they pass.
 * CodePoints is the strict decoder beneath IsUtf8 and IsBlank; IsFitText adds limits of length and
 * control characters, and IsFitName those of a name. ChangeNameAndPortrait makes its checks before
 * it writes the first field, so a refused request leaves the record as it was.
 */
#include "local_server/player/Profile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "local_server/Refusal.h"
#include "local_server/player/Objectives.h"
#include "local_server/player/Player.h"

namespace {

// A code point of up to three bytes takes one UTF-16 unit, and one of four bytes takes two, so no
// unit needs more than three.
constexpr size_t kMostBytesPerUnit = 3;
// Colors lie in one flat list, three numbers each: 12 numbers are 4 colors, with indexes 0 to 3.
constexpr size_t kNumbersPerColor = 3;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
/// The smallest code point that needs each number of bytes, so that a longer form than that is refused.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

/// What shows no glyph: the spaces of Unicode, the characters of no width, the marks that only steer the direction of
/// the text or the shape of the character before, the fillers of Hangul, the blank of braille, and the tags.
constexpr std::array<std::pair<char32_t, char32_t>, 24> kBlankRanges{{
    {0x09, 0x0D},     {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},       {0xAD, 0xAD},       {0x34F, 0x34F},
    {0x61C, 0x61C},   {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},
    {0x2028, 0x202F}, {0x205F, 0x206F}, {0x2800, 0x2800}, {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};

/// The number of bytes of a code point that begins with this byte, or 0 if none may.
size_t LengthStartedBy(uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0x80 to 0xBF only continue a code point, and 0xC0 and 0xC1 could only begin an overlong form
    // of ASCII.
    if (lead < 0xC2) {
        return 0;
    }
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

/// The code points, or nothing if the bytes are not UTF-8.
std::optional<std::u32string> CodePoints(std::string_view text) {
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        const size_t length = LengthStartedBy(lead);
        // Also catches a sequence cut off by the end of the text. The subtraction cannot wrap, as
        // i is below the size here.
        if (length == 0 || length > text.size() - i) {
            return std::nullopt;
        }
        // Keeps the payload bits of the first byte: the mask is 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Each further byte adds six bits. E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            point = point << 6 | (next & 0x3F);
        }
        // The first byte alone cannot rule these out: E0 80 80 gives 0, ED A0 80 gives 0xD800 and
        // F4 90 80 80 gives 0x110000.
        if (point < kSmallestOfLength[length] || (point >= kFirstSurrogate && point <= kLastSurrogate) ||
            point > kLastCodePoint) {
            return std::nullopt;
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

bool ShowsNoGlyph(char32_t point) {
    return std::ranges::any_of(kBlankRanges,
                               [point](const auto& range) { return point >= range.first && point <= range.second; });
}

bool IsOffered(size_t colorIdx, const std::vector<int32_t>& colors) {
    // Color 0 passes even when the portrait lists none. A negative index becomes a huge size_t and
    // fails.
    return colorIdx == 0 || colorIdx < colors.size() / kNumbersPerColor;
}

bool MayWear(const Player& player, const LogicPortraitData& portrait) {
    // The record is packed and loaded into the logic's own player class, because the ship
    // requirements are checked against that class and not the plain struct.
    LogicHumanPlayer asClientSeesIt;
    asClientSeesIt.LoadFromFB(PackToBytes(player.Record), PlayerSaveFields::All);
    return !portrait.Hide &&
           LogicMessageChangePlayerNameAndPortrait::CheckPortraitShipRequirements(asClientSeesIt, portrait);
}

} // namespace

bool Profile::IsUtf8(std::string_view text) {
    return CodePoints(text).has_value();
}

// Empty text is blank, as all_of holds for no elements. Text that is not UTF-8 is not blank, so
// callers must test for that separately.
bool Profile::IsBlank(std::string_view text) {
    const std::optional<std::u32string> points = CodePoints(text);
    return points && std::ranges::all_of(*points, ShowsNoGlyph);
}

bool Profile::IsFitText(std::string_view text, int32_t maxLength) {
    // Taking the byte as unsigned matters: where char is signed, the bytes of any non-ASCII letter
    // would be negative and count as control characters.
    const auto isControl = [](uint8_t byte) { return (byte < ' ' && byte != '\n') || byte == 0x7f; };
    const auto units = static_cast<size_t>(maxLength);
    // The size comes first, so that overlong input is dropped before it is decoded: for 20 units,
    // anything beyond 60 bytes.
    return text.size() <= units * kMostBytesPerUnit && IsUtf8(text) && Text16::Length(text) <= units &&
           std::ranges::none_of(text, isControl);
}

bool Profile::IsFitName(std::string_view name, int32_t maxLength) {
    return IsFitText(name, maxLength) && !IsBlank(name) && name.find_first_of("<>\n") == name.npos;
}

void Profile::ChangeNameAndPortrait(Player& player, const LogicMessageChangePlayerNameAndPortrait& request) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    // Trimmed before the check, so the length is measured on the very text that is stored.
    const std::string name(TrimWhiteSpace(request.RequestedName));
    RefuseUnless(IsFitName(name, tables.Globals.MaxPlayerNameLength), "TID_SERVER_BAD_NAME");
    const LogicPortraitData& portrait = OrRefuse(tables.m_lstPortraits.Find(request.RequestedPortraitIndex));
    RefuseUnless(MayWear(player, portrait) && IsOffered(request.RequestedPortraitBgColor, portrait.BackgroundColors) &&
                 IsOffered(request.RequestedPortraitDetailColor, portrait.DetailColors));

    PlayerRecord& record = player.Record;
    record.Name = name;
    // From now on Players::StandingOf gives the player a standing with influence and ships.
    record.NameSet = true;
    record.PortraitDataIdx = request.RequestedPortraitIndex;
    record.PortraitBgColorIdx = request.RequestedPortraitBgColor;
    record.PortraitDetailColorIdx = request.RequestedPortraitDetailColor;
    player.Changed |= PlayerSaveFields::Misc_Infrequent;
    Objectives::Renew(player, LogicTime::GetCurrentTimestamp());
}
