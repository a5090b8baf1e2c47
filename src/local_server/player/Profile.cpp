#include "local_server/player/Profile.h"

#include <algorithm>

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "local_server/Refusal.h"
#include "local_server/player/Objectives.h"
#include "local_server/player/Player.h"

namespace {

constexpr size_t kMostBytesPerUnit = 3;
constexpr size_t kNumbersPerColor = 3;

bool IsOffered(size_t colorIdx, const std::vector<int32_t>& colors) {
    return colorIdx == 0 || colorIdx < colors.size() / kNumbersPerColor;
}

bool MayWear(const Player& player, const LogicPortraitData& portrait) {
    LogicHumanPlayer asClientSeesIt;
    asClientSeesIt.LoadFromFB(PackToBytes(player.Record), PlayerSaveFields::All);
    return !portrait.Hide &&
           LogicMessageChangePlayerNameAndPortrait::CheckPortraitShipRequirements(asClientSeesIt, portrait);
}

} // namespace

bool Profile::IsFitText(std::string_view text, int32_t maxLength) {
    const auto isControl = [](uint8_t byte) { return (byte < ' ' && byte != '\n') || byte == 0x7f; };
    const auto units = static_cast<size_t>(maxLength);
    return text.size() <= units * kMostBytesPerUnit && Text16::Length(text) <= units &&
           std::ranges::none_of(text, isControl);
}

bool Profile::IsFitName(std::string_view name, int32_t maxLength) {
    return IsFitText(name, maxLength) && !TrimWhiteSpace(name).empty() && name.find_first_of("<>\n") == name.npos;
}

void Profile::ChangeNameAndPortrait(Player& player, const LogicMessageChangePlayerNameAndPortrait& request) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    const std::string name(TrimWhiteSpace(request.RequestedName));
    RefuseUnless(IsFitName(name, tables.Globals.MaxPlayerNameLength), "TID_SERVER_BAD_NAME");
    const LogicPortraitData& portrait = OrRefuse(tables.m_lstPortraits.Find(request.RequestedPortraitIndex));
    RefuseUnless(MayWear(player, portrait) && IsOffered(request.RequestedPortraitBgColor, portrait.BackgroundColors) &&
                 IsOffered(request.RequestedPortraitDetailColor, portrait.DetailColors));

    PlayerRecord& record = player.Record;
    record.Name = name;
    record.NameSet = true;
    record.PortraitDataIdx = request.RequestedPortraitIndex;
    record.PortraitBgColorIdx = request.RequestedPortraitBgColor;
    record.PortraitDetailColorIdx = request.RequestedPortraitDetailColor;
    player.Changed |= PlayerSaveFields::Misc_Infrequent;
    Objectives::Renew(player, LogicTime::GetCurrentTimestamp());
}
